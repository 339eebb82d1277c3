# Shows that Format.cmake names a file that differs from .clang-format: in a
# copy of one source file and the style, the unchanged copy passes and one
# with an "if" and its statement on one line fails naming it.
# Usage, from the project root:
#   cmake -DPROJECT_DIR=. -DWORK_DIR=/tmp/planted-format -P tests/PlantedFormatFault.cmake

get_filename_component(PROJECT_DIR "${PROJECT_DIR}" ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)
set(copy "${WORK_DIR}/project")
set(file "src/report/Capture.cpp")
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${PROJECT_DIR}/.clang-format" DESTINATION "${copy}")
file(COPY "${PROJECT_DIR}/${file}" DESTINATION "${copy}/src/report")
set(check COMMAND ${CMAKE_COMMAND} -DPROJECT_DIR=${copy} -P ${CMAKE_CURRENT_LIST_DIR}/Format.cmake)
expect_check(FALSE "the unchanged file" ${check})
file(APPEND "${copy}/${file}" "\nint Planted(int value)\n{\n    if (value) return 1;\n    return 0;\n}\n")
expect_check(TRUE "${file}" ${check})
file(REMOVE_RECURSE "${WORK_DIR}")
