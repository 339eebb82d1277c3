# Checks a release package as the package step must have made it: the
# entries of the one list in their order, each with its permissions and the
# date of the commit (SOURCE_DATE_EPOCH instead, when set) in UTC;
# SHA256SUMS beside the zip checking the zip and every file in it with
# sha256sum -c; the texts (*.txt) with CR LF line ends, the licence the
# repository's LICENSE. Prints what is wrong and fails, or prints "package: OK".
# The package step runs it after every packing; on its own:
# Usage: cmake -DPACKAGE=zip-file -DSOURCE=source-directory -P CheckPackage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFiles.cmake)
get_filename_component(package_name ${PACKAGE} NAME)
get_filename_component(package_directory ${PACKAGE} DIRECTORY)
set(problems "")

# The zip stores local time in steps of two seconds and zip rounds an odd
# second up; the packing runs in UTC.
velta_release_epoch(${SOURCE} epoch)
math(EXPR stored "${epoch} + ${epoch} % 2")
set(ENV{SOURCE_DATE_EPOCH} ${stored})
string(TIMESTAMP expected_date "%Y%m%d.%H%M%S" UTC)

execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zipinfo -T ${PACKAGE}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "zipinfo cannot read ${PACKAGE} (${status})")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(entries "")
foreach(line IN LISTS lines)
    # -rwxr-xr-x  3.0 unx   35664 b- defN 20231114.221322 velta.exe
    if(line MATCHES "^([-dl][-rwxsStT]+) +[^ ]+ +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +([0-9]+\\.[0-9]+) +(.+)$")
        set(mode ${CMAKE_MATCH_1})
        set(date ${CMAKE_MATCH_2})
        set(name ${CMAKE_MATCH_3})
        list(APPEND entries ${name})
        velta_release_file_permissions(${name} permissions)
        list(FIND permissions OWNER_EXECUTE executable)
        set(expected_mode "-rw-r--r--")
        if(executable GREATER -1)
            set(expected_mode "-rwxr-xr-x")
        endif()
        if(NOT mode STREQUAL expected_mode)
            list(APPEND problems "${name}: mode ${mode}, expected ${expected_mode}")
        endif()
        if(NOT date STREQUAL expected_date)
            list(APPEND problems "${name}: dated ${date} UTC, expected ${expected_date} (from ${epoch})")
        endif()
    endif()
endforeach()
list(JOIN VELTA_RELEASE_FILES ", " expected_entries)
if(NOT entries STREQUAL VELTA_RELEASE_FILES)
    list(JOIN entries ", " found)
    list(APPEND problems "entries ${found}, expected ${expected_entries} in this order")
endif()

# The sums, checked as a downloader checks them: beside the unpacked files.
set(scratch ${package_directory}/package-check)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch})
file(COPY ${PACKAGE} ${package_directory}/SHA256SUMS DESTINATION ${scratch})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package_name} WORKING_DIRECTORY ${scratch})
execute_process(COMMAND sha256sum -c SHA256SUMS WORKING_DIRECTORY ${scratch}
                OUTPUT_VARIABLE checked ERROR_VARIABLE checked RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    list(APPEND problems "sha256sum -c SHA256SUMS failed:\n${checked}")
endif()
file(STRINGS ${scratch}/SHA256SUMS sums)
set(summed "")
foreach(line IN LISTS sums)
    string(REGEX REPLACE "^[0-9a-f]+  " "" name "${line}")
    list(APPEND summed ${name})
endforeach()
if(NOT summed STREQUAL "${package_name};${VELTA_RELEASE_FILES}")
    list(JOIN summed ", " found)
    list(APPEND problems "SHA256SUMS names ${found}, expected ${package_name}, ${expected_entries}")
endif()

# The texts as Notepad opens them: every line ends in CR LF, and the licence
# is the repository's LICENSE, word for word. They are compared as bytes
# (file(READ) without HEX drops every CR), one "hh " to each.
function(bytes_of file result)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
    set(${result} " ${bytes}" PARENT_SCOPE)
endfunction()
foreach(name IN LISTS VELTA_RELEASE_FILES)
    if(name MATCHES "\\.txt$" AND EXISTS ${scratch}/${name})
        bytes_of(${scratch}/${name} bytes)
        string(REPLACE " 0d 0a" "" unbroken "${bytes}")
        if(unbroken MATCHES " 0[ad] " OR NOT bytes MATCHES " 0d 0a $")
            list(APPEND problems "${name}: a line that does not end in CR LF")
        endif()
    endif()
endforeach()
if(EXISTS ${scratch}/${VELTA_RELEASE_LICENSE})
    bytes_of(${SOURCE}/LICENSE licence)
    string(REPLACE " 0d 0a" " 0a" licence "${licence}")
    string(REPLACE " 0a" " 0d 0a" licence "${licence}")
    bytes_of(${scratch}/${VELTA_RELEASE_LICENSE} packed)
    if(NOT packed STREQUAL licence)
        list(APPEND problems "${VELTA_RELEASE_LICENSE}: not the text of ${SOURCE}/LICENSE with CR LF line ends")
    endif()
endif()
file(REMOVE_RECURSE ${scratch})

if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "package ${PACKAGE}:\n  ${report}")
endif()
message(STATUS "package: OK (${expected_entries}, dated ${expected_date} UTC)")
