# Lays out the test kit in a folder of its name and zips that folder. Every
# build of one commit gives the same zip, byte for byte, whatever folder it
# is built in: the entries in a fixed order, with fixed permissions, no
# extra fields and the date of the commit (SOURCE_DATE_EPOCH instead, when
# set) in UTC, as the release's.
# Usage: cmake -DFILES=kit-files.cmake -DCOMMAND_FILE=run-tests.cmd -DSTAGE=folder -DZIP=zip-file -DSOURCE=source-directory -P PackKit.cmake
# FILES sets kit_files: pairs of a file and its folder in the kit.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ReleaseFiles.cmake)
include(${FILES})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
velta_release_file_permissions(${COMMAND_FILE} permissions)
file(COPY ${COMMAND_FILE} DESTINATION ${STAGE} FILE_PERMISSIONS ${permissions})
while(kit_files)
    list(POP_FRONT kit_files file folder)
    velta_release_file_permissions(${file} permissions)
    file(COPY ${file} DESTINATION ${STAGE}/${folder} FILE_PERMISSIONS ${permissions})
endwhile()

get_filename_component(parent ${STAGE} DIRECTORY)
get_filename_component(name ${STAGE} NAME)
file(GLOB_RECURSE entries RELATIVE ${parent} ${STAGE}/*)
list(SORT entries)
list(JOIN entries "\n" listing)
file(WRITE ${STAGE}.list "${listing}\n")
velta_release_epoch(${SOURCE} epoch)
execute_process(COMMAND touch -d @${epoch} ${entries}
                WORKING_DIRECTORY ${parent}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "touch failed (${result}) dating the files of ${ZIP}")
endif()
file(REMOVE ${ZIP})
# Without folder entries: they would carry the folders' own dates and modes.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -D ${ZIP} -@
                WORKING_DIRECTORY ${parent}
                INPUT_FILE ${STAGE}.list
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "zip failed (${result}) making ${ZIP}")
endif()
