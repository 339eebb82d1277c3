# Checks what the build's link lines cannot say about includes. Which room
# of the program may include which is said by the rooms' link lines
# (src/*/CMakeLists.txt): the compiler finds only a room's own headers and
# those of the rooms it links. What is left is checked here:
# - system headers (windows.h and the rest that is not the standard
#   library's) stand only on the Win32 sides (*/win32/), in WinMain and in
#   resource scripts;
# - a quoted name that the compiler finds beside the file, before any
#   include folder, names a file of the file's own folder: a path out of it
#   ("../ui/Unit1.h") would reach past the link lines;
# - inside forms/win32/, one way: the application is included by nothing,
#   the form only by the application; outside it, only the application is
#   seen (by RunVelta);
# - the tests and benchmarks, which link every room: a native test sees
#   only the portable rooms and the portable test support, the end-to-end
#   driver sees none of the program, no test takes its texts from the
#   program's Texts.h, and the benchmarks use the Win32 test library.
#
# Every include is resolved before it is matched, as the compiler finds it
# (beside the file for a quoted name, then in the include folders), with
# "..", "." and backslashes taken out and letters compared as Windows does,
# without their case; an include that names no file of the project, leaves
# the project or is not a literal name is broken unless it is a standard or
# a system header. Each broken include is named with its reason.
# Usage, from the project root: cmake -DPROJECT_DIR=. -P tests/DependencyRules.cmake

cmake_minimum_required(VERSION 3.20)
get_filename_component(PROJECT_DIR "${PROJECT_DIR}" ABSOLUTE)

# The folders the builds search for included names, in their order (the
# rooms' own folders in the build tree hold src/'s files under the same
# names, so src/ stands for all of them).
set(include_folders "src" "tests" "src/shell/resources" "bench")

# Pairs of a room (its files' paths) and what its files may include, as
# paths under the project; the first room a file's path matches is its
# room, and every file has one. Matched without case.
set(portable "(platform|forms|report|triggers|ui|shell)/[^/]+")
set(rooms
    # The program includes only the program; its rooms' link lines say which part.
    "^src/" "^src/"
    # The test support: the portable part for both builds, the Win32 test library.
    "^tests/support/win32/" "^tests/support/"
    "^tests/support/" "^(tests/support/[^/]+|src/${portable})$"
    # The end-to-end driver and scenarios drive velta.exe from outside.
    "^tests/e2e/" "^tests/(e2e|support)/"
    # The kit's programs are guests of their own, with the help Notepad's titles
    # that the test library knows too.
    "^tests/kit/" "^tests/(kit/|support/helpnotepad\\.h$)"
    # Win32 tests: the real layer, with the test library and the fixtures
    # that the Win32 tests of a room share, beside them.
    "^tests/[a-z]+/(win32/|win32[^/]*$)" "^(src/|tests/support/|tests/[a-z]+/win32/[^/]+$)"
    # The benchmarks' own logic, tested natively.
    "^tests/bench/" "^(bench/[^/]+|tests/support/[^/]+)$"
    # Native tests: the logic against the fakes.
    "^tests/[a-z]+/" "^(src/${portable}|src/shell/resources/resourcefiles\\.h|tests/support/[^/]+)$"
    # The benchmarks: the real program with the Win32 test library.
    "^bench/" "^(bench/[^/]+|src/.*|tests/support/win32/.*)$")
# Inside forms/win32/, one way: application, then form, then the rest; of
# the program outside it, RunVelta alone sees it, and only its application.
set(application_users "^src/forms/win32/applicationwindow\\.")
set(form_users "^src/forms/win32/(applicationwindow|formwindow)\\.")
set(seen_outside "^src/forms/win32/applicationwindow\\.h$")
# Where system headers (windows.h and the rest that is not the standard
# library's) may stand.
set(system_sides "(^src/|^tests/|^bench/)(.*/)?win32/|^src/shell/winmain\\.cpp$|\\.rc$|^tests/(e2e|kit)/|^tests/[a-z]+/win32[^/]*$|^bench/")

set(standard_headers
    algorithm any array atomic bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits
    clocale cmath codecvt complex condition_variable csetjmp csignal cstdarg cstddef cstdint cstdio
    cstdlib cstring ctime cwchar cwctype deque exception execution filesystem forward_list fstream
    functional future initializer_list iomanip ios iosfwd iostream istream iterator limits list locale
    map memory memory_resource mutex new numeric optional ostream queue random ratio regex
    scoped_allocator set shared_mutex sstream stack stdexcept streambuf string string_view
    system_error thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility
    valarray variant vector assert.h ctype.h errno.h float.h limits.h locale.h math.h setjmp.h
    signal.h stdarg.h stddef.h stdint.h stdio.h stdlib.h string.h time.h wchar.h wctype.h)
set(test_framework_headers "gtest/gtest.h" "gmock/gmock.h")

if(NOT IS_DIRECTORY "${PROJECT_DIR}/src")
    message(FATAL_ERROR "No source folder under ${PROJECT_DIR}")
endif()
set(sources "")
foreach(tree src tests bench)
    file(GLOB_RECURSE found RELATIVE "${PROJECT_DIR}" "${PROJECT_DIR}/${tree}/*.h" "${PROJECT_DIR}/${tree}/*.cpp"
         "${PROJECT_DIR}/${tree}/*.rc")
    list(APPEND sources ${found})
endforeach()
if(NOT sources)
    message(FATAL_ERROR "No sources under ${PROJECT_DIR}")
endif()
# Every file of the project, as Windows compares names.
file(GLOB_RECURSE project_files RELATIVE "${PROJECT_DIR}" "${PROJECT_DIR}/src/*" "${PROJECT_DIR}/tests/*"
     "${PROJECT_DIR}/bench/*")
string(TOLOWER "${project_files}" project_files)

# The project file a name written in an include stands for, or "" when it
# names none; a quoted name is looked for beside the file first. <beside>
# is set to TRUE when the name was found there.
function(resolve_include out beside source written quoted)
    string(REPLACE "\\" "/" name "${written}")
    string(TOLOWER "${name}" name)
    set(candidates "")
    if(quoted)
        get_filename_component(folder "${source}" DIRECTORY)
        list(APPEND candidates "${folder}/${name}")
    endif()
    foreach(root IN LISTS include_folders)
        list(APPEND candidates "${root}/${name}")
    endforeach()
    set(first ${quoted})
    foreach(candidate IN LISTS candidates)
        cmake_path(SET candidate NORMALIZE "${candidate}")
        if(NOT candidate MATCHES "^\\.\\./" AND candidate IN_LIST project_files)
            set(${out} "${candidate}" PARENT_SCOPE)
            set(${beside} ${first} PARENT_SCOPE)
            return()
        endif()
        set(first FALSE)
    endforeach()
    set(${beside} FALSE PARENT_SCOPE)
    set(${out} "" PARENT_SCOPE)
endfunction()

# Why an include of <source> (its path in lower case) that resolves to
# <resolved> breaks a rule, or "" when it keeps them all.
function(broken_rule out source resolved beside allowed)
    get_filename_component(folder "${source}" DIRECTORY)
    get_filename_component(resolved_folder "${resolved}" DIRECTORY)
    set(reason "")
    if(NOT resolved MATCHES "${allowed}")
        set(reason "outside what its room may include")
    elseif(resolved STREQUAL "src/texts.h" AND source MATCHES "^tests/")
        set(reason "the program's texts, in a test")
    elseif(source MATCHES "^src/" AND beside AND NOT resolved_folder STREQUAL folder)
        set(reason "found beside it, outside its own folder")
    elseif(source MATCHES "^src/forms/win32/" AND
           ((resolved MATCHES "^src/forms/win32/applicationwindow\\.h$" AND NOT source MATCHES "${application_users}") OR
            (resolved MATCHES "^src/forms/win32/formwindow\\.h$" AND NOT source MATCHES "${form_users}")))
        set(reason "against the order application, form, controls")
    elseif(source MATCHES "^src/" AND NOT source MATCHES "^src/forms/win32/" AND resolved MATCHES "^src/forms/win32/" AND
           NOT resolved MATCHES "${seen_outside}")
        set(reason "of forms/win32, only the application is seen outside it")
    endif()
    set(${out} "${reason}" PARENT_SCOPE)
endfunction()

set(broken "")
foreach(source IN LISTS sources)
    string(TOLOWER "${source}" room_path)
    set(allowed "")
    set(pairs ${rooms})
    while(pairs AND allowed STREQUAL "")
        list(POP_FRONT pairs room includes)
        if(room_path MATCHES "${room}")
            set(allowed "${includes}")
        endif()
    endwhile()
    if(allowed STREQUAL "")
        list(APPEND broken "${source} lies in no room")
        continue()
    endif()
    set(system_allowed FALSE)
    if(room_path MATCHES "${system_sides}")
        set(system_allowed TRUE)
    endif()
    file(STRINGS "${PROJECT_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include(_next)?[ \t]*([<\"])([^>\"]*)[>\"]")
            string(REGEX REPLACE "^[ \t]*#[ \t]*include(_next)?[ \t]*" "" name "${line}")
            list(APPEND broken "${source} includes ${name}: not a name written out")
            continue()
        endif()
        set(written "${CMAKE_MATCH_3}")
        set(quoted FALSE)
        if(CMAKE_MATCH_2 STREQUAL "\"")
            set(quoted TRUE)
        endif()
        resolve_include(resolved beside "${room_path}" "${written}" ${quoted})
        if(resolved STREQUAL "")
            if(written IN_LIST standard_headers OR
               (written IN_LIST test_framework_headers AND room_path MATCHES "^tests/"))
                continue()
            endif()
            if(quoted)
                list(APPEND broken "${source} includes ${written}: no file of the project")
            elseif(NOT system_allowed)
                list(APPEND broken "${source} includes ${written}: a system header outside the Win32 sides")
            endif()
            continue()
        endif()
        broken_rule(reason "${room_path}" "${resolved}" ${beside} "${allowed}")
        if(reason)
            list(APPEND broken "${source} includes ${written}: ${reason}")
        endif()
    endforeach()
endforeach()

if(broken)
    list(JOIN broken "\n  " report)
    message(FATAL_ERROR "Includes that break the project's rules:\n  ${report}")
endif()
