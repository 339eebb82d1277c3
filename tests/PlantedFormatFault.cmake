# Shows that Format.cmake names a file that differs from .clang-format, in
# each tree it checks: in a copy of one source file of src/, tests/ and
# bench/ and the style, the unchanged copy passes, and it fails naming the
# file when any one of them has an "if" and its statement on one line.
# Usage, from the project root:
#   cmake -DPROJECT_DIR=. -DWORK_DIR=/tmp/planted-format -P tests/PlantedFormatFault.cmake

get_filename_component(PROJECT_DIR "${PROJECT_DIR}" ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)
set(copy "${WORK_DIR}/project")
set(files src/report/Capture.cpp tests/report/WindowReportTest.cpp bench/SoakTrend.h)
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${PROJECT_DIR}/.clang-format" DESTINATION "${copy}")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    file(COPY "${PROJECT_DIR}/${file}" DESTINATION "${copy}/${folder}")
endforeach()
set(check COMMAND ${CMAKE_COMMAND} -DPROJECT_DIR=${copy} -P ${CMAKE_CURRENT_LIST_DIR}/Format.cmake)
expect_check(FALSE "the unchanged files" ${check})
foreach(file IN LISTS files)
    file(READ "${copy}/${file}" original)
    file(APPEND "${copy}/${file}" "\nint Planted(int value)\n{\n    if (value) return 1;\n    return 0;\n}\n")
    expect_check(TRUE "${file}" ${check})
    file(WRITE "${copy}/${file}" "${original}")
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
