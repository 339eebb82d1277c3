# Lays out the test kit in a folder of its name and zips that folder.
# Usage: cmake -DFILES=kit-files.cmake -DCOMMAND_FILE=run-tests.cmd -DSTAGE=folder -DZIP=zip-file -P PackKit.cmake
# FILES sets kit_files: pairs of a file and its folder in the kit.
include(${FILES})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${COMMAND_FILE} DESTINATION ${STAGE})
while(kit_files)
    list(POP_FRONT kit_files file folder)
    file(COPY ${file} DESTINATION ${STAGE}/${folder})
endwhile()

get_filename_component(parent ${STAGE} DIRECTORY)
get_filename_component(name ${STAGE} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND zip -q -r -X ${ZIP} ${name}
                WORKING_DIRECTORY ${parent}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "zip failed (${result}) making ${ZIP}")
endif()
