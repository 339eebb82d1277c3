# Checks that the documents (the *.md files of the project root and of docs/)
# tell the truth about the build:
# - every four-part version number in them is the program's, from
#   src/shell/Version.h, and the changelog's newest release is that version
#   (the help text's first line is checked by the help text's own test);
# - every size they give is one this check knows, and matches the built file:
#   velta.exe, the release zip, the Windows test kit and the kit unpacked.
#   A figure is right when the file's size in the figure's unit rounds to it
#   at the digits shown ("249.0 KiB": 254,925 to 255,027 bytes); a figure
#   written "about N" may be off by a tenth of N either way, and one written
#   "<= N" is a limit that the file must keep. KiB and MiB are
#   1,024 and 1,048,576 bytes, kB and MB 1,000 and 1,000,000. A figure
#   whose line names a toolchain before it ("built with GCC 14") is that
#   toolchain's: it is compared only when the Win32 tree was built with that
#   toolchain (its toolchain.txt), and said to be passed over otherwise;
# - every path, command, test and build target they name exists
#   (DocumentPaths.cmake says what counts as one).
# Each fault is named by its document and line.
# Usage, from the project root:
#   cmake -DSOURCE_DIR=. -DNATIVE_BUILD=build/native -DWIN32_BUILD=build/win32 -DWORK_DIR=/tmp/documents
#         -P tests/Documents.cmake
# DOCUMENTS_DIR, when given, is read instead of SOURCE_DIR for the documents.

foreach(argument SOURCE_DIR NATIVE_BUILD WIN32_BUILD WORK_DIR)
    if(NOT ${argument})
        message(FATAL_ERROR "${argument} is not given")
    endif()
    get_filename_component(${argument} "${${argument}}" ABSOLUTE)
endforeach()
if(NOT DOCUMENTS_DIR)
    set(DOCUMENTS_DIR "${SOURCE_DIR}")
endif()
include(${SOURCE_DIR}/cmake/Version.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SizeFigure.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DocumentPaths.cmake)
velta_read_version(${SOURCE_DIR} version)

# Where a size stands: a document, the words just before the figure on its
# line (a regular expression), and the file it gives the size of.
set(size_places
    "docs/performance.md" "velta\\.exe on disk, built with [^|]+ \\| " velta_exe
    "docs/performance.md" "velta\\.exe on disk, built with [^|]+ \\|.*<= " velta_exe
    "docs/release.md" "-win32\\.zip` \\(" release_zip
    "docs/testing.md" "The kit \\(" kit_zip
    "docs/testing.md" "unpacked, " kit_unpacked)
set(name_of_velta_exe "velta.exe")
set(name_of_release_zip "the release zip")
set(name_of_kit_zip "the Windows test kit")
set(name_of_kit_unpacked "the Windows test kit unpacked")
set(size_pattern "(about )?[0-9]+(\\.[0-9]+)? (KiB|MiB|kB|MB)")
set(version_pattern "[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+")
# A toolchain as VELTA_TOOLCHAIN names it: a compiler and its major version.
set(toolchain_pattern "(GCC|Clang|MSVC) [0-9]+")

set(faults "")
macro(fault document line text)
    list(APPEND faults "${document}:${line}: ${text}")
endmacro()

# The lines of a document as a list. Semicolons and square brackets, which a
# list would take for its own, become commas and parentheses: only figures
# and the words before them are looked at.
function(read_lines document result)
    file(READ "${DOCUMENTS_DIR}/${document}" text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The size of each file the documents may give, in bytes.
function(built_sizes)
    set(kit_zip ${WIN32_BUILD}/velta-${version}-windows-tests.zip)
    foreach(file ${WIN32_BUILD}/velta.exe ${kit_zip})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing: build the Win32 tree first (tools/build.sh)")
        endif()
    endforeach()
    file(SIZE ${WIN32_BUILD}/velta.exe size)
    set(size_of_velta_exe ${size} PARENT_SCOPE)
    if(NOT EXISTS ${WIN32_BUILD}/toolchain.txt)
        message(FATAL_ERROR "${WIN32_BUILD}/toolchain.txt is missing: configure the Win32 tree again (tools/build.sh)")
    endif()
    file(STRINGS ${WIN32_BUILD}/toolchain.txt toolchain LIMIT_COUNT 1)
    if(NOT toolchain MATCHES "^${toolchain_pattern}$")
        message(FATAL_ERROR "${WIN32_BUILD}/toolchain.txt names no toolchain: \"${toolchain}\"")
    endif()
    set(built_with "${toolchain}" PARENT_SCOPE)
    file(SIZE ${kit_zip} size)
    set(size_of_kit_zip ${size} PARENT_SCOPE)
    execute_process(COMMAND unzip -Zt ${kit_zip} OUTPUT_VARIABLE totals RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT totals MATCHES " ([0-9]+) bytes uncompressed")
        message(FATAL_ERROR "unzip cannot read ${kit_zip} (${status}): ${totals}")
    endif()
    set(size_of_kit_unpacked ${CMAKE_MATCH_1} PARENT_SCOPE)
    # The release as the package step makes it, packed here from the same
    # files, so that a package step that the test command runs meanwhile is
    # left alone; its size is the same to the byte.
    include(${SOURCE_DIR}/cmake/ReleaseFiles.cmake)
    set(release ${WORK_DIR}/release)
    file(REMOVE_RECURSE ${release})
    file(MAKE_DIRECTORY ${release}/files)
    foreach(name IN LISTS VELTA_RELEASE_FILES)
        file(COPY ${WIN32_BUILD}/${name} DESTINATION ${release}/files)
    endforeach()
    velta_release_zip_name(${version} zip_name)
    set(release_zip ${release}/${zip_name})
    execute_process(COMMAND ${CMAKE_COMMAND} -DPACKAGE=${release_zip} -DDIRECTORY=${release}/files
                            -DSOURCE=${SOURCE_DIR} -P ${SOURCE_DIR}/cmake/PackageZip.cmake
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the release could not be packed (${status})")
    endif()
    file(SIZE ${release_zip} size)
    set(size_of_release_zip ${size} PARENT_SCOPE)
endfunction()

# A size figure's parts: whether it says "about", its number as a whole one
# (the digits without the point), the scale that makes it whole, and its
# unit in bytes.
set(bytes_in_KiB 1024)
set(bytes_in_MiB 1048576)
set(bytes_in_kB 1000)
set(bytes_in_MB 1000000)
macro(parse_figure figure)
    string(REGEX MATCH "^(about )?([0-9]+)\\.?([0-9]*) ([A-Za-z]+)$" parts "${figure}")
    set(about "${CMAKE_MATCH_1}")
    set(unit_name ${CMAKE_MATCH_4})
    set(unit ${bytes_in_${CMAKE_MATCH_4}})
    string(LENGTH "${CMAKE_MATCH_3}" digits)
    string(REPEAT 0 ${digits} zeros)
    set(scale 1${zeros})
    string(REGEX REPLACE "^0+([0-9])" "\\1" shown "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
endmacro()

# Whether a figure ("about 6.5 MB", "249.0 KiB", a limit) fits a size in bytes.
function(figure_fits figure limit bytes result)
    parse_figure("${figure}")
    math(EXPR measured "${bytes} * ${scale}")
    math(EXPR claimed "${shown} * ${unit}")
    if(limit)
        if(measured GREATER claimed)
            set(${result} FALSE PARENT_SCOPE)
            return()
        endif()
    elseif(about)
        # Within a tenth of the figure.
        math(EXPR difference "${measured} - ${claimed}")
        string(REGEX REPLACE "^-" "" difference "${difference}")
        math(EXPR allowed "${claimed} / 10")
        if(difference GREATER allowed)
            set(${result} FALSE PARENT_SCOPE)
            return()
        endif()
    else()
        # Rounded to the figure: measured within half a unit of the last digit.
        math(EXPR twice_difference "2 * (${measured} - ${claimed})")
        if(twice_difference LESS -${unit} OR NOT twice_difference LESS ${unit})
            set(${result} FALSE PARENT_SCOPE)
            return()
        endif()
    endif()
    set(${result} TRUE PARENT_SCOPE)
endfunction()

# A size in bytes written as the figure would give it, for the fault's message.
function(written_as figure bytes result)
    parse_figure("${figure}")
    size_figure(${bytes} ${unit} ${digits} rounded)
    set(${result} "${rounded} ${unit_name} (${bytes} bytes)" PARENT_SCOPE)
endfunction()

# The version numbers of one line of a document. The changelog keeps the
# versions of earlier releases.
function(check_versions document number line)
    if(NOT "${document}" STREQUAL "CHANGELOG.md")
        string(REGEX MATCHALL "${version_pattern}" versions "${line}")
        foreach(found IN LISTS versions)
            if(NOT found STREQUAL version)
                fault(${document} ${number} "version ${found}, but src/shell/Version.h says ${version}")
            endif()
        endforeach()
    endif()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

# The file whose size a figure gives, by the words before it on its line.
function(sized_file document before result)
    set(places ${size_places})
    while(places)
        list(POP_FRONT places place context file)
        if(place STREQUAL document AND before MATCHES "${context}$")
            set(${result} ${file} PARENT_SCOPE)
            return()
        endif()
    endwhile()
    set(${result} "" PARENT_SCOPE)
endfunction()

# The size figures of one line of a document, from left to right.
function(check_sizes document number line)
    set(rest "${line}")
    set(before "")
    while(rest MATCHES "${size_pattern}")
        set(figure "${CMAKE_MATCH_0}")
        string(FIND "${rest}" "${figure}" at)
        string(SUBSTRING "${rest}" 0 ${at} skipped)
        string(APPEND before "${skipped}")
        string(LENGTH "${figure}" length)
        math(EXPR after "${at} + ${length}")
        string(SUBSTRING "${rest}" ${after} -1 rest)
        sized_file(${document} "${before}" what)
        string(REGEX MATCHALL "${toolchain_pattern}" toolchains "${before}")
        set(named "")
        if(toolchains)
            list(GET toolchains -1 named)
        endif()
        if(NOT what)
            fault(${document} ${number} "${figure}: a size of no file this check knows (tests/Documents.cmake)")
        elseif(named AND NOT named STREQUAL built_with)
            message(STATUS "${document}:${number}: ${figure} is of a build with ${named}, "
                           "not compared with this build with ${built_with}")
        else()
            set(limit FALSE)
            if(before MATCHES "<= $")
                set(limit TRUE)
            endif()
            figure_fits("${figure}" ${limit} ${size_of_${what}} fits)
            if(NOT fits)
                written_as("${figure}" ${size_of_${what}} measured)
                if(limit)
                    set(figure "at most ${figure}")
                endif()
                fault(${document} ${number} "${figure}, but ${name_of_${what}} as built is ${measured}")
            endif()
        endif()
        string(APPEND before "${figure}")
    endwhile()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB documents RELATIVE "${DOCUMENTS_DIR}" "${DOCUMENTS_DIR}/*.md" "${DOCUMENTS_DIR}/docs/*.md")
if(NOT documents)
    message(FATAL_ERROR "No documents in ${DOCUMENTS_DIR}")
endif()
built_sizes()
gather_project_names()
foreach(document IN LISTS documents)
    read_lines(${document} lines)
    set(number 0)
    set(block "")
    set(carried "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        check_versions(${document} ${number} "${line}")
        check_sizes(${document} ${number} "${line}")
        check_paths(${document} ${number} "${line}")
    endforeach()
endforeach()

# The newest release named in the changelog is the program's version.
if(NOT EXISTS "${DOCUMENTS_DIR}/CHANGELOG.md")
    list(APPEND faults "CHANGELOG.md is missing")
else()
    read_lines(CHANGELOG.md lines)
    set(number 0)
    set(newest "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^## (${version_pattern})")
            set(newest "${CMAKE_MATCH_1}")
            break()
        endif()
    endforeach()
    if(NOT newest)
        list(APPEND faults "CHANGELOG.md names no release (a heading \"## ${version}\")")
    elseif(NOT newest STREQUAL version)
        fault(CHANGELOG.md ${number} "the newest release is ${newest}, but src/shell/Version.h says ${version}")
    endif()
endif()

if(faults)
    foreach(text IN LISTS faults)
        message("${text}")
    endforeach()
    message(FATAL_ERROR "The documents differ from the project or its build (above)")
endif()
message(STATUS "The documents' versions (${version}), sizes, paths and commands match the project and its build "
               "with ${built_with}")
