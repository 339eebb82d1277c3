# Packs the release: velta.exe and, when it is there, its help text velta.txt.
# Usage: cmake -DPACKAGE=zip-file -DDIRECTORY=build-directory -P PackageZip.cmake
set(files velta.exe)
if(EXISTS ${DIRECTORY}/velta.txt)
    list(APPEND files velta.txt)
endif()
file(REMOVE ${PACKAGE})
execute_process(COMMAND zip -q -X ${PACKAGE} ${files}
                WORKING_DIRECTORY ${DIRECTORY}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "zip failed (${result}) making ${PACKAGE}")
endif()
