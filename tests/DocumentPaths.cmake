# The paths and commands that the documents name, for Documents.cmake: each
# must exist in the project.
# - A link's target, without its "#part", is a file or folder relative to the
#   document (links with a scheme, such as https:, are left alone).
# - In a `code span`, and on each line of a ```sh block (its comment left
#   out), each word that is a path: one with a "/", taken from the project
#   root, the document's folder or src/ (where the rooms are named), or a
#   file name alone with a source file's ending (.h, .cpp, .cmake, .sh, .md,
#   .rc, .in, .yml, .form; CMakeLists.txt, LICENSE), found anywhere in the
#   project. A "*" stands for any name; a trailing "/" asks for a folder.
#   Not paths: absolute ones, placeholders ("<name>"), Windows ones
#   ("C:\..."), the system's headers (windows.h) and what the build makes
#   (build/...).
# - The first word of a command (a ```sh line, or a code span of several
#   words) that is a path must be executable.
# - A test named as ctest names it (native.NAME, win32.NAME; "*" for any
#   part) is one of the test command's tests, and a "-R PATTERN" of
#   tools/test.sh, tools/stress.sh or ctest matches one of them; a pattern
#   in capitals (NAME) is a placeholder.
# - A build target ("--target NAME", "tools/build.sh NAME") is one that the
#   project's CMake files add.
# Reads SOURCE_DIR and NATIVE_BUILD.

set(source_endings "h|cpp|cmake|sh|md|rc|in|yml|form")
set(path_word "^[A-Za-z0-9_.*][A-Za-z0-9_.*/+-]*$")
# The system's own files that the documents name.
set(system_names windows.h windowsx.h)
set(test_word "^(native|win32)\\.[A-Za-z0-9_.*]+$")

# What the checks compare with, gathered once: the project's files and
# folders (relative to its root), its tests and its build targets.
function(gather_project_names)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES true
         ${SOURCE_DIR}/src/* ${SOURCE_DIR}/tests/* ${SOURCE_DIR}/tools/* ${SOURCE_DIR}/cmake/*
         ${SOURCE_DIR}/bench/* ${SOURCE_DIR}/docs/* ${SOURCE_DIR}/.github/*)
    file(GLOB top RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES true ${SOURCE_DIR}/*)
    set(project_files ${top} ${files})
    set(project_files ${project_files} PARENT_SCOPE)

    # The test command's tests: the native tree's test files and those they
    # take in (the Win32 tree's), as ctest reads them.
    set(tests "")
    set(testfiles ${NATIVE_BUILD}/CTestTestfile.cmake)
    while(testfiles)
        list(POP_FRONT testfiles testfile)
        get_filename_component(testdir ${testfile} DIRECTORY)
        file(STRINGS ${testfile} statements REGEX "^(add_test|include|subdirs)\\(")
        foreach(statement IN LISTS statements)
            if(statement MATCHES "^add_test\\(([^ ]+) ")
                list(APPEND tests ${CMAKE_MATCH_1})
            elseif(statement MATCHES "^include\\(\"(.+)\"\\)$")
                list(APPEND testfiles ${CMAKE_MATCH_1})
            elseif(statement MATCHES "^subdirs\\(\"(.+)\"\\)$")
                get_filename_component(subdir ${CMAKE_MATCH_1} ABSOLUTE BASE_DIR ${testdir})
                if(EXISTS ${subdir}/CTestTestfile.cmake)
                    list(APPEND testfiles ${subdir}/CTestTestfile.cmake)
                endif()
            endif()
        endforeach()
    endwhile()
    if(NOT tests)
        message(FATAL_ERROR "no tests in ${NATIVE_BUILD}: configure the build trees first")
    endif()
    set(project_tests ${tests} PARENT_SCOPE)

    set(targets "")
    set(cmake_files ${project_files})
    list(FILTER cmake_files INCLUDE REGEX "(^|/)CMakeLists\\.txt$|\\.cmake$")
    foreach(cmake_file IN LISTS cmake_files)
        set(cmake_file ${SOURCE_DIR}/${cmake_file})
        file(STRINGS ${cmake_file} adding REGEX "add_(custom_target|executable|library)\\([A-Za-z0-9_]+")
        foreach(line IN LISTS adding)
            string(REGEX MATCH "add_(custom_target|executable|library)\\(([A-Za-z0-9_]+)" found "${line}")
            list(APPEND targets ${CMAKE_MATCH_2})
        endforeach()
    endforeach()
    set(project_targets ${targets} PARENT_SCOPE)
endfunction()

# A name with "*" as a regular expression of the whole name.
function(wildcard_regex name result)
    string(REGEX REPLACE "([.+])" "\\\\\\1" escaped "${name}")
    string(REPLACE "*" "[^/]*" escaped "${escaped}")
    set(${result} "${escaped}" PARENT_SCOPE)
endfunction()

# Whether a path word names something of the project, as seen from a document.
function(path_exists word document result)
    set(${result} TRUE PARENT_SCOPE)
    set(folder_only FALSE)
    if(word MATCHES "/$")
        set(folder_only TRUE)
    endif()
    string(REGEX REPLACE "/+$" "" path "${word}")
    set(found "")
    if(path MATCHES "/")
        get_filename_component(document_dir "${SOURCE_DIR}/${document}" DIRECTORY)
        foreach(base ${SOURCE_DIR} ${document_dir} ${SOURCE_DIR}/src)
            file(GLOB from_base LIST_DIRECTORIES true "${base}/${path}")
            list(APPEND found ${from_base})
        endforeach()
    else()
        wildcard_regex("${path}" name)
        set(found ${project_files})
        list(FILTER found INCLUDE REGEX "(^|/)${name}$")
        list(TRANSFORM found PREPEND "${SOURCE_DIR}/")
    endif()
    foreach(each IN LISTS found)
        if(NOT folder_only OR IS_DIRECTORY "${each}")
            return()
        endif()
    endforeach()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

# Whether a word is a path this check looks for.
function(is_path word result)
    set(${result} FALSE PARENT_SCOPE)
    list(FIND system_names "${word}" system)
    if(NOT word MATCHES "${path_word}" OR word MATCHES "^build/" OR word MATCHES "${test_word}"
       OR system GREATER -1)
        return()
    endif()
    string(REGEX REPLACE "/+$" "" bare "${word}")
    if(word MATCHES "/" OR bare MATCHES "\\.(${source_endings})$" OR bare MATCHES "^(CMakeLists\\.txt|LICENSE)$")
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()

# Whether a test name (with "*" for any part) or a ctest pattern matches a test.
function(names_a_test pattern result)
    set(found ${project_tests})
    list(FILTER found INCLUDE REGEX "${pattern}")
    if(found)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

# The words of one code span, or of a command when is_command is TRUE (a
# span of several words is one too).
function(check_words document number is_command text)
    string(STRIP "${text}" text)
    string(REGEX REPLACE " +" ";" words "${text}")
    if(NOT words)
        return()
    endif()
    list(LENGTH words count)
    if(count GREATER 1)
        set(is_command TRUE)
    endif()
    list(GET words 0 first)
    set(previous "")
    set(index 0)
    foreach(word IN LISTS words)
        is_path("${word}" path)
        if(path)
            path_exists("${word}" "${document}" exists)
            if(NOT exists)
                fault(${document} ${number} "${word}: no such file or folder in the project")
            elseif(index EQUAL 0 AND is_command AND EXISTS "${SOURCE_DIR}/${word}" AND NOT word MATCHES "[*]|/$")
                execute_process(COMMAND test -x "${SOURCE_DIR}/${word}" RESULT_VARIABLE status)
                if(NOT status EQUAL 0)
                    fault(${document} ${number} "${word}: a command that is not executable")
                endif()
            endif()
        elseif(word MATCHES "${test_word}")
            wildcard_regex("${word}" name)
            string(REPLACE "[^/]*" ".*" name "${name}")
            # A Wine test may be named without its Wine: the test on each.
            names_a_test("^${name}(\\.wine[0-9]+)?$" known)
            if(NOT known)
                fault(${document} ${number} "${word}: no such test")
            endif()
        endif()
        string(REGEX REPLACE "^['\"](.*)['\"]$" "\\1" unquoted "${word}")
        if(previous STREQUAL "-R" AND first MATCHES "^(tools/test\\.sh|tools/stress\\.sh|ctest)$"
           AND NOT unquoted MATCHES "^[A-Z_]+$")
            names_a_test("${unquoted}" known)
            if(NOT known)
                fault(${document} ${number} "-R ${word}: matches no test")
            endif()
        endif()
        if((previous STREQUAL "--target" OR (index EQUAL 1 AND first STREQUAL "tools/build.sh"))
           AND word MATCHES "^[A-Za-z0-9_]+$")
            list(FIND project_targets "${word}" target)
            if(target EQUAL -1)
                fault(${document} ${number} "${word}: no such build target")
            endif()
        endif()
        set(previous "${word}")
        math(EXPR index "${index} + 1")
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

# The links, code spans and (inside a ```sh block) the command of one line.
# read_lines has made a link's "](" into ")(". The block a line is in is
# kept in the caller's "block", and a code span that goes on to the next
# line in its "carried".
function(check_paths document number line)
    if(line MATCHES "^```(.*)$")
        if(block)
            set(block "" PARENT_SCOPE)
        else()
            set(block "${CMAKE_MATCH_1}-" PARENT_SCOPE)
        endif()
        return()
    endif()
    if(block)
        if(block STREQUAL "sh-")
            string(REGEX REPLACE "(^| )#.*$" "" command "${line}")
            check_words(${document} ${number} TRUE "${command}")
        endif()
        set(faults "${faults}" PARENT_SCOPE)
        return()
    endif()
    string(REGEX MATCHALL "\\)\\([^)]+\\)" links "${line}")
    foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\)\\(([^)#]*).*$" "\\1" target "${link}")
        if(target AND NOT target MATCHES "^[a-z]+:")
            get_filename_component(document_dir "${SOURCE_DIR}/${document}" DIRECTORY)
            if(NOT EXISTS "${document_dir}/${target}")
                fault(${document} ${number} "link to ${target}: no such file or folder")
            endif()
        endif()
    endforeach()
    set(text "${carried}${line}")
    set(carried "" PARENT_SCOPE)
    string(REGEX REPLACE "[^`]" "" ticks "${text}")
    string(LENGTH "${ticks}" count)
    math(EXPR odd "${count} % 2")
    if(odd)
        string(FIND "${text}" "`" last REVERSE)
        string(SUBSTRING "${text}" ${last} -1 rest)
        string(SUBSTRING "${text}" 0 ${last} text)
        set(carried "${rest} " PARENT_SCOPE)
    endif()
    string(REGEX MATCHALL "`[^`]+`" spans "${text}")
    foreach(span IN LISTS spans)
        string(REGEX REPLACE "^`(.*)`$" "\\1" span "${span}")
        check_words(${document} ${number} FALSE "${span}")
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()
