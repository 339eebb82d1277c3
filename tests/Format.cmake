# Checks that every C++ file of src/, tests/ and bench/ stands as clang-format
# writes it after the project's .clang-format; names each file that does not,
# and the clang-format that judged it. Debian 12's clang-format 14 and
# Debian 13's clang-format 19 write the tree alike (see .clang-format).
# Usage, from the project root: cmake -DPROJECT_DIR=. -P tests/Format.cmake
# (clang-format -i FILE... writes them so).

get_filename_component(PROJECT_DIR "${PROJECT_DIR}" ABSOLUTE)
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed (tools/setup-host.sh installs it)")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version_line RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version_line MATCHES "clang-format version ([0-9][0-9.]*)")
    message(FATAL_ERROR "${CLANG_FORMAT} --version names no version (${result}): ${version_line}")
endif()
set(judge "clang-format ${CMAKE_MATCH_1}")
set(files "")
foreach(tree src tests bench)
    file(GLOB_RECURSE found RELATIVE "${PROJECT_DIR}" "${PROJECT_DIR}/${tree}/*.cpp" "${PROJECT_DIR}/${tree}/*.h")
    list(APPEND files ${found})
endforeach()
if(NOT files)
    message(FATAL_ERROR "No C++ files under ${PROJECT_DIR}")
endif()
# One run over every file: it names each place that differs as
# "FILE:LINE:COLUMN: error: code should be clang-formatted".
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files} WORKING_DIRECTORY "${PROJECT_DIR}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE said)
set(differing "")
string(REGEX MATCHALL "[^\n]+" said_lines "${said}")
foreach(line IN LISTS said_lines)
    if(line MATCHES "^([^:]+):[0-9]+:[0-9]+: error: code should be clang-formatted")
        list(APPEND differing "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES differing)
if(NOT result EQUAL 0 AND NOT differing)
    message(FATAL_ERROR "${judge} failed (${result}) and named no file:\n${said}")
endif()
if(differing)
    list(JOIN differing "\n  " report)
    message(FATAL_ERROR "Files that differ from .clang-format as ${judge} writes it (clang-format -i FILE writes them so):\n  ${report}")
endif()
list(LENGTH files count)
message(STATUS "The ${count} C++ files stand as ${judge} writes them")
