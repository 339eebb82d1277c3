# Shows that the package step's check catches texts that Notepad would not
# show as meant: the release is packed from copies of the built files, with
# one fault planted in a text at a time, and the packing must fail naming the
# file; packed from the unchanged copies, it must pass.
# Usage:
#   cmake -DSOURCE_DIR=. -DWIN32_BUILD=build/win32 -DWORK_DIR=/tmp/planted-package
#         -P tests/shell/PlantedPackageFaults.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
include(${SOURCE_DIR}/cmake/ReleaseFiles.cmake)
include(${SOURCE_DIR}/tests/ExpectCheck.cmake)
set(files ${WORK_DIR}/files)

# Packs the copies, with `content` in place of one file when it is given.
function(pack expect_failure named)
    cmake_parse_arguments(ARG "" "FILE;CONTENT" "" ${ARGN})
    file(REMOVE_RECURSE ${files})
    foreach(name IN LISTS VELTA_RELEASE_FILES)
        file(COPY ${WIN32_BUILD}/${name} DESTINATION ${files})
    endforeach()
    if(ARG_FILE)
        file(WRITE ${files}/${ARG_FILE} "${ARG_CONTENT}")
    endif()
    expect_check(${expect_failure} "${named}"
                 COMMAND ${CMAKE_COMMAND} -DPACKAGE=${WORK_DIR}/planted.zip -DDIRECTORY=${files}
                         -DSOURCE=${SOURCE_DIR} -P ${SOURCE_DIR}/cmake/PackageZip.cmake)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(READ ${SOURCE_DIR}/LICENSE licence)
string(REPLACE "\n" "\r\n" licence_crlf "${licence}")
string(REPLACE "MIT License" "MIT Licence" reworded "${licence_crlf}")
set(not_crlf "a line that does not end in CR LF")

pack(FALSE "the unchanged files")
# The repository's licence as it is, with LF line ends.
pack(TRUE "${VELTA_RELEASE_LICENSE}: ${not_crlf}" FILE ${VELTA_RELEASE_LICENSE} CONTENT "${licence}")
# CR LF throughout, but a word of it changed.
pack(TRUE "${VELTA_RELEASE_LICENSE}: not the text of" FILE ${VELTA_RELEASE_LICENSE} CONTENT "${reworded}")
# A help text with one bare LF, one bare CR, or without its last line end.
pack(TRUE "velta.txt: ${not_crlf}" FILE velta.txt CONTENT "Velta\r\n====\nhelp\r\n")
pack(TRUE "velta.txt: ${not_crlf}" FILE velta.txt CONTENT "Velta\r\n====\rhelp\r\n")
pack(TRUE "velta.txt: ${not_crlf}" FILE velta.txt CONTENT "Velta\r\n====\r\nhelp")
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "Each planted fault in the package's texts was caught")
