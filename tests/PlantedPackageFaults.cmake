# Shows that the release check (cmake/CheckPackage.cmake) refuses a package
# that the packing got wrong: stand-ins of the release's files are packed by
# the package step, which passes its check, and then packed again with one
# fault at a time, their sums made to match, which the check must name.
# Usage: cmake -DSOURCE_DIR=. -DWORK_DIR=/tmp/planted-package -P tests/PlantedPackageFaults.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)
set(ENV{SOURCE_DATE_EPOCH} 1700000000)
set(zip ${WORK_DIR}/velta-release.zip)
set(check COMMAND ${CMAKE_COMMAND} -DPACKAGE=${zip} -DSOURCE=${SOURCE_DIR} -P ${SOURCE_DIR}/cmake/CheckPackage.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/velta.exe "MZ a stand-in program")
file(WRITE ${WORK_DIR}/velta.txt "a stand-in help text\r\n")
file(WRITE ${WORK_DIR}/LICENSE "a stand-in licence\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DPACKAGE=${zip} -DDIRECTORY=${WORK_DIR} -DSOURCE=${SOURCE_DIR}
                        -P ${SOURCE_DIR}/cmake/PackageZip.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The package step refused the stand-ins:\n${output}")
endif()
expect_check(FALSE "the package as the package step made it" ${check})

# repack(<named> <files...>): the package step's dated copies (in package/)
# zipped again in the order given, the zip's sum written anew, and the check
# run on it: it must fail naming the fault.
set(staging ${WORK_DIR}/package)
file(READ ${WORK_DIR}/SHA256SUMS sums)
function(repack named)
    file(REMOVE ${zip})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X ${zip} ${ARGN} WORKING_DIRECTORY ${staging}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "zip failed (${status})")
    endif()
    file(SHA256 ${zip} hash)
    string(REGEX REPLACE "^[0-9a-f]+" "${hash}" planted_sums "${sums}")
    file(WRITE ${WORK_DIR}/SHA256SUMS "${planted_sums}")
    expect_check(TRUE "${named}" ${check})
endfunction()

repack("entries velta.txt, velta.exe, LICENSE, expected velta.exe, velta.txt, LICENSE in this order"
       velta.txt velta.exe LICENSE)
file(CHMOD ${staging}/velta.exe PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
repack("velta.exe: mode -rw-r--r--, expected -rwxr-xr-x" velta.exe velta.txt LICENSE)
file(REMOVE_RECURSE ${WORK_DIR})
