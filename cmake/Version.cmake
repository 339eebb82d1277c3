# The program's version as the build and the document check read it from the
# one header that holds it, src/shell/Version.h: its four numbers joined by dots.
function(velta_read_version source_dir result)
    file(STRINGS ${source_dir}/src/shell/Version.h lines
         REGEX "^#define VELTA_VERSION_(MAJOR|MINOR|PATCH|BUILD) [0-9]+$")
    string(REGEX REPLACE "#define VELTA_VERSION_[A-Z]+ " "" numbers "${lines}")
    list(LENGTH numbers count)
    if(NOT count EQUAL 4)
        message(FATAL_ERROR "${source_dir}/src/shell/Version.h does not define the version's four numbers")
    endif()
    string(REPLACE ";" "." version "${numbers}")
    set(${result} ${version} PARENT_SCOPE)
endfunction()
