# Shows that Documents.cmake catches each kind of fault: in a copy of the
# documents, one fault is planted at a time, and the check must fail naming
# the document and the line; the unchanged copy, and a figure written "about"
# that is off by less than a tenth, must pass, and so must a wrong figure of a
# build with another toolchain.
# Usage, from the project root:
#   cmake -DSOURCE_DIR=. -DNATIVE_BUILD=build/native -DWIN32_BUILD=build/win32 -DWORK_DIR=/tmp/planted
#         -P tests/PlantedDocumentFaults.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
set(check "${CMAKE_CURRENT_LIST_DIR}/Documents.cmake")
set(copy "${WORK_DIR}/documents")
include(${SOURCE_DIR}/cmake/Version.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SizeFigure.cmake)
velta_read_version(${SOURCE_DIR} version)

include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)
# run_check(<expect_failure> <planted> [<document>]): the check of the copy,
# of that document's lines alone when one is named.
function(run_check expect_failure planted)
    expect_check(${expect_failure} "${planted}"
                 COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DNATIVE_BUILD=${NATIVE_BUILD}
                         -DWIN32_BUILD=${WIN32_BUILD} -DDOCUMENTS=${ARGN}
                         -DWORK_DIR=${WORK_DIR}/check -DDOCUMENTS_DIR=${copy} -P ${check})
endfunction()

# Replaces the first match of a pattern in a copied document, runs the check
# and puts the document back; a fault must be named by its document and line,
# followed by the fault's text when one is given.
function(plant expect_failure document pattern replacement)
    file(READ "${copy}/${document}" original)
    string(REGEX MATCH "${pattern}" found "${original}")
    if(NOT found)
        message(FATAL_ERROR "${document} holds nothing like \"${pattern}\" to plant a fault in")
    endif()
    string(FIND "${original}" "${found}" at)
    string(SUBSTRING "${original}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line)
    # The planted line, after the line breaks that the replacement begins with.
    string(REGEX REPLACE "^\n+" "" unbroken "${replacement}")
    string(LENGTH "${replacement}" leading)
    string(LENGTH "${unbroken}" length)
    math(EXPR line "${line} + 1 + ${leading} - ${length}")
    string(LENGTH "${found}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${original}" ${after} -1 rest)
    file(WRITE "${copy}/${document}" "${before}${replacement}${rest}")
    run_check(${expect_failure} "${document}:${line}: ${ARGN}" ${document})
    file(WRITE "${copy}/${document}" "${original}")
endfunction()

# The number of a size figure for a built file's size changed by an
# arithmetic expression (of "bytes"), in a unit of so many bytes with so many
# digits after the point.
function(figure_for file change unit digits result)
    file(SIZE "${file}" bytes)
    string(REPLACE "bytes" "${bytes}" change "${change}")
    math(EXPR changed "${change}")
    size_figure(${changed} ${unit} ${digits} figure)
    set(${result} "${figure}" PARENT_SCOPE)
endfunction()

# stale_figure(<bytes> <unit> <digits> <near|far> <result>): the figure of
# <bytes> moved by one in its last digit, to the side of the size itself
# (near: less than a whole unit of that digit off) or away from it (far: a
# whole unit or more off).
function(stale_figure bytes unit digits side result)
    size_figure(${bytes} ${unit} ${digits} right)
    string(REPLACE "." "" shown "${right}")
    string(REGEX REPLACE "^0+([0-9])" "\\1" shown "${shown}")
    string(REPEAT 0 ${digits} zeros)
    math(EXPR measured "${bytes} * 1${zeros}")
    math(EXPR right_measured "${shown} * ${unit}")
    if((measured GREATER right_measured AND side STREQUAL near) OR
       (NOT measured GREATER right_measured AND side STREQUAL far))
        math(EXPR shown "${shown} + 1")
    else()
        math(EXPR shown "${shown} - 1")
    endif()
    math(EXPR stale_bytes "${shown} * ${unit} / 1${zeros}")
    size_figure(${stale_bytes} ${unit} ${digits} stale)
    set(${result} "${stale}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(GLOB documents RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.md" "${SOURCE_DIR}/docs/*.md")
foreach(document IN LISTS documents)
    configure_file("${SOURCE_DIR}/${document}" "${copy}/${document}" COPYONLY)
endforeach()
run_check(FALSE "the unchanged documents")

# A version typed by hand that was not changed with the program's.
plant(TRUE README.md "velta-${version}-win32\\.zip" "velta-1.0.0.0-win32.zip")
plant(TRUE CHANGELOG.md "\n## ${version}" "\n## 1.0.9.0")
# The rounding of a size to a figure, which the check and its messages use:
# half a unit of the last digit rounds up, and a shown part keeps its zeros.
foreach(row "254924 1024 1 248.9" "254925 1024 1 249.0" "255027 1024 1 249.0" "255028 1024 1 249.1"
            "1535 1024 0 1" "1536 1024 0 2" "6450000 1000000 1 6.5" "254986 1024 2 249.01")
    string(REPLACE " " ";" row "${row}")
    list(GET row 0 bytes)
    list(GET row 1 unit)
    list(GET row 2 digits)
    list(GET row 3 expected)
    size_figure(${bytes} ${unit} ${digits} figure)
    if(NOT figure STREQUAL expected)
        message(FATAL_ERROR "${bytes} bytes in units of ${unit} to ${digits} digits: ${figure}, expected ${expected}")
    endif()
endforeach()

# velta.exe's size in the row of the toolchain it was built with: stale by
# one in its last digit, on the side away from the built size, so that it
# is a whole tenth of a KiB off (102.4 bytes), which a tolerance of more
# than half a tenth would let pass; and over its limit. The same faults in
# a row of another toolchain are passed over, as that toolchain builds a
# file of another size.
file(STRINGS ${WIN32_BUILD}/toolchain.txt toolchain LIMIT_COUNT 1)
set(size_row "built with ${toolchain} \\| [0-9.]+ KiB \\| - \\| - \\| <= [0-9]+ KiB")
file(SIZE ${WIN32_BUILD}/velta.exe bytes)
figure_for(${WIN32_BUILD}/velta.exe "bytes" 1024 1 built)
stale_figure(${bytes} 1024 1 far stale)
plant(TRUE docs/performance.md "${size_row}" "built with ${toolchain} | ${stale} KiB | - | - | <= 256 KiB"
      "${stale} KiB, but velta.exe as built is ${built} KiB")
plant(TRUE docs/performance.md "${size_row}" "built with ${toolchain} | ${built} KiB | - | - | <= 100 KiB"
      "at most 100 KiB, but velta.exe as built is")
plant(FALSE docs/performance.md "${size_row}" "built with GCC 99 | ${stale} KiB | - | - | <= 100 KiB")
# An "about" figure 15 % too large (13 % off the figure), or half the size,
# fails; 5 % too large passes.
set(kit ${WIN32_BUILD}/velta-${version}-windows-tests.zip)
figure_for(${kit} "bytes * 115 / 100" 1000000 1 larger)
plant(TRUE docs/testing.md "The kit \\(about [0-9.]+ MB" "The kit (about ${larger} MB")
figure_for(${kit} "bytes * 105 / 100" 1000000 1 near)
plant(FALSE docs/testing.md "The kit \\(about [0-9.]+ MB" "The kit (about ${near} MB")
# The release that the check packed for the unchanged documents.
include(${SOURCE_DIR}/cmake/ReleaseFiles.cmake)
velta_release_zip_name(${version} zip_name)
figure_for(${WORK_DIR}/check/release/${zip_name} "bytes / 2" 1024 0 half)
plant(TRUE docs/release.md "-win32\\.zip` \\(about [0-9.]+ KiB" "-win32.zip` (about ${half} KiB")
# The release zip's size given to the digit, stale by one in the last digit
# on the side of the built size: off by more than half a unit of that digit
# and less than a whole one, which a tolerance twice as wide lets pass. The
# zip's size is not a round number in some unit; in that unit and digits:
file(SIZE ${WORK_DIR}/check/release/${zip_name} bytes)
set(off_grid "")
foreach(unit_digits "kB 1000 2" "kB 1000 1" "KiB 1024 3" "KiB 1024 2")
    string(REPLACE " " ";" unit_digits "${unit_digits}")
    list(GET unit_digits 0 unit_name)
    list(GET unit_digits 1 unit)
    list(GET unit_digits 2 digits)
    string(REPEAT 0 ${digits} zeros)
    math(EXPR measured "${bytes} * 1${zeros}")
    math(EXPR rest "${measured} % ${unit}")
    if(NOT rest EQUAL 0)
        set(off_grid TRUE)
        break()
    endif()
endforeach()
if(NOT off_grid)
    message(FATAL_ERROR "the release zip's ${bytes} bytes are round in every unit tried: plant another figure")
endif()
stale_figure(${bytes} ${unit} ${digits} near stale)
plant(TRUE docs/release.md "-win32\\.zip` \\(about [0-9.]+ KiB" "-win32.zip` (${stale} ${unit_name}")
# A size that no file of the build stands behind.
plant(TRUE docs/testing.md "\n## " "\nThe log takes 12 KiB.\n\n## ")

# Paths that name nothing: from the project root, from src/ (a room's file),
# a file name alone, a folder that is a file; a link from the root, and one
# from docs/ written as if from the root.
set(missing "no such file or folder in the project")
plant(TRUE docs/testing.md "`tests/support/win32/ImportHook.h`" "`tests/support/ImportHook.h`"
      "tests/support/ImportHook.h: ${missing}")
plant(TRUE docs/architecture.md "`shell/WinMain.cpp`" "`shell/Main.cpp`" "shell/Main.cpp: ${missing}")
plant(TRUE docs/architecture.md "`Texts.h`" "`Text.h`" "Text.h: ${missing}")
plant(TRUE docs/architecture.md "`tests/e2e/`" "`tests/e2e/Driver.h/`" "tests/e2e/Driver.h/: ${missing}")
plant(TRUE README.md "\\(docs/release.md\\)" "(docs/releasing.md)" "link to docs/releasing.md")
plant(TRUE docs/architecture.md "\\(performance.md\\)" "(docs/performance.md)" "link to docs/performance.md")
# A code span that goes on to the next line.
plant(TRUE docs/testing.md "-P tests/Documents.cmake`" "-P tests/Document.cmake`" "tests/Document.cmake: ${missing}")
# Commands that cannot run: a missing one, one that is not executable.
plant(TRUE README.md "tools/run.sh     #" "tools/start.sh   #" "tools/start.sh: ${missing}")
plant(TRUE README.md "tools/run.sh     #" "tools/steps.sh   #" "tools/steps.sh: a command that is not executable")
# A test, a pattern of tests and build targets that do not exist.
plant(TRUE CONTRIBUTING.md "`native.documents`" "`native.document_paths`" "native.document_paths: no such test")
plant(TRUE CONTRIBUTING.md "`native.documents`" "`native.forms`" "native.forms: no such test")
plant(TRUE docs/testing.md "`tools/test.sh -R e2e`" "`tools/test.sh -R e2e_none`" "-R e2e_none: matches no test")
plant(TRUE docs/release.md "--target package_zip" "--target package" "package: no such build target")
plant(TRUE docs/testing.md "`tools/build.sh velta`" "`tools/build.sh veltaa`" "veltaa: no such build target")
# A user's Windows command that names a file the release does not hold, in a
# block of a list's item and in one of its own; the release's files pass.
set(not_released "not a file of the release")
plant(TRUE README.ja.md "Get-FileHash velta-${version}-win32\\.zip -Algorithm SHA256\\)\\.Hash -eq"
      "Get-FileHash velta-${version}-win64.zip -Algorithm SHA256).Hash -eq"
      "velta-${version}-win64.zip: ${not_released}")
plant(TRUE README.ja.md "-hashfile velta-${version}-win32\\.zip SHA256 \\^" "-hashfile velta.zip SHA256 ^"
      "velta.zip: ${not_released}")
plant(FALSE docs/testing.md "\n## " "\n```bat\ncertutil -hashfile LICENSE.txt SHA256\n```\n\n## ")
# Names of the code that the code does not have, in the guide and in docs/:
# a name alone, a call, a part of a qualified name.
set(no_name "no such name in the project's code")
plant(TRUE CONTRIBUTING.md "`BringToFront`" "`Front`" "Front: ${no_name}")
plant(TRUE docs/testing.md "`OnThisDesktop`" "`OnTheDesktop()`" "OnTheDesktop: ${no_name}")
plant(TRUE CONTRIBUTING.md "`e2e::Scenario`" "`e2e::Scene`" "e2e::Scene: ${no_name}")
# What is not a path, a test, a target or a name of the code passes: what the build makes,
# placeholders, Windows paths, the system's headers, web links, a pattern
# in capitals.
plant(FALSE docs/testing.md "\n## " "\n`build/win32/new.zip`, `tests/<room>/More.h`, `C:\\velta\\x.h`, `windows.h`, [a site](https://example.com/none.md), `tools/test.sh -R NAME`, `(cd build/win32 && ls)`, `ver`, `OK`, `EN_CHANGE`.\n\n## ")
plant(FALSE README.md "\n## " "\nThe front: `Front`.\n\n## ")
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "Each planted fault in the documents was caught")
