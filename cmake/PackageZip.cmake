# Packs the release, the files that ReleaseFiles.cmake lists (velta.exe, its
# help text and the licence); then writes SHA256SUMS for the package and each
# file in it, and checks the package with CheckPackage.cmake: a package that
# is not as it must be is never left as if it were made.
# Every build of one commit gives the same package, byte for byte: the entries
# come in a fixed order with fixed permissions, no extra fields, and the date
# of the commit (SOURCE_DATE_EPOCH instead, when set) in UTC.
# Usage: cmake -DPACKAGE=zip-file -DDIRECTORY=build-directory -DSOURCE=source-directory -P PackageZip.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseFiles.cmake)
set(files ${VELTA_RELEASE_FILES})
foreach(name IN LISTS files)
    if(NOT EXISTS ${DIRECTORY}/${name})
        message(FATAL_ERROR "${name} is missing from ${DIRECTORY}: it belongs in ${PACKAGE}")
    endif()
endforeach()

velta_release_epoch(${SOURCE} epoch)

# The files are packed from copies, so that the build's own keep their dates.
set(staging ${DIRECTORY}/package)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})
foreach(name IN LISTS files)
    velta_release_file_permissions(${name} permissions)
    file(COPY ${DIRECTORY}/${name} DESTINATION ${staging} FILE_PERMISSIONS ${permissions})
endforeach()
execute_process(COMMAND touch -d @${epoch} ${files}
                WORKING_DIRECTORY ${staging}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "touch failed (${result}) dating the files of ${PACKAGE}")
endif()

file(REMOVE ${PACKAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X ${PACKAGE} ${files}
                WORKING_DIRECTORY ${staging}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "zip failed (${result}) making ${PACKAGE}")
endif()

# In the format of sha256sum, so that sha256sum -c reads it.
get_filename_component(package_name ${PACKAGE} NAME)
file(SHA256 ${PACKAGE} hash)
set(sums "${hash}  ${package_name}\n")
foreach(name IN LISTS files)
    file(SHA256 ${staging}/${name} hash)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
get_filename_component(package_directory ${PACKAGE} DIRECTORY)
file(WRITE ${package_directory}/SHA256SUMS "${sums}")

include(${CMAKE_CURRENT_LIST_DIR}/CheckPackage.cmake)
