# Checks that every C++ file of src/, tests/ and bench/ stands as clang-format
# writes it after the project's .clang-format; names each file that does not.
# Usage, from the project root: cmake -DPROJECT_DIR=. -P tests/Format.cmake
# (clang-format -i FILE... writes them so).

get_filename_component(PROJECT_DIR "${PROJECT_DIR}" ABSOLUTE)
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed (tools/setup-host.sh installs it)")
endif()
set(files "")
foreach(tree src tests bench)
    file(GLOB_RECURSE found RELATIVE "${PROJECT_DIR}" "${PROJECT_DIR}/${tree}/*.cpp" "${PROJECT_DIR}/${tree}/*.h")
    list(APPEND files ${found})
endforeach()
if(NOT files)
    message(FATAL_ERROR "No C++ files under ${PROJECT_DIR}")
endif()
set(differing "")
foreach(file IN LISTS files)
    execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror "${file}" WORKING_DIRECTORY "${PROJECT_DIR}"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
        list(APPEND differing "${file}")
    endif()
endforeach()
if(differing)
    list(JOIN differing "\n  " report)
    message(FATAL_ERROR "Files that differ from .clang-format (clang-format -i FILE writes them so):\n  ${report}")
endif()
