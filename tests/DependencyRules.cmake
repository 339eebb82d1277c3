# Checks the rules of the project's rooms. The program's rooms run one way:
# shell/ over ui/ over report/ and triggers/ (which know nothing of each
# other), over the framework forms/, over the seam platform/. The seam needs
# only the standard library, the framework never includes the program, the
# Win32 rooms (*/win32/) are seen by their own side and by shell/win32/
# (RunVelta, the body of WinMain) alone, system headers stand only on the
# Win32 sides, in WinMain and in resource scripts, and inside forms/win32/
# the application is included by nothing and the form only by the
# application. The tests and benchmarks have rules of their own: a native
# test sees only the portable rooms and the portable test support, the
# end-to-end driver sees none of the program, no test takes its texts from
# the program's Texts.h, and the benchmarks use the Win32 test library.
#
# Every include is resolved before it is matched, as the compiler finds it
# (beside the file for a quoted name, then in the include folders), with
# "..", "." and backslashes taken out and letters compared as Windows does,
# without their case; an include that names no file of the project, leaves
# the project or is not a literal name is broken unless it is a standard or
# a system header.
# Usage, from the project root: cmake -DPROJECT_DIR=. -P tests/DependencyRules.cmake

cmake_minimum_required(VERSION 3.20)
get_filename_component(PROJECT_DIR "${PROJECT_DIR}" ABSOLUTE)

# The folders the builds search for included names, in their order.
set(include_folders "src" "tests" "src/shell/resources" "bench")

# Pairs of a room (its files' paths) and what its files may include, as
# paths under the project; the first room a file's path matches is its
# room, and every file has one. Matched without case.
set(portable "(platform|forms|report|triggers|ui|shell)/[^/]+")
set(rooms
    # The program.
    "^src/platform/win32/" "^src/platform/"
    "^src/platform/" "^src/platform/[^/]+$"
    "^src/forms/win32/" "^src/(forms/|platform/[^/]+$)"
    "^src/forms/" "^src/(forms|platform)/[^/]+$"
    "^src/report/" "^src/((report|forms|platform)/[^/]+|texts\\.h)$"
    "^src/triggers/" "^src/(triggers|forms|platform)/[^/]+$"
    "^src/ui/" "^src/((ui|report|triggers|forms|platform)/[^/]+|texts\\.h)$"
    "^src/shell/win32/" "^src/(shell/|(ui|report|triggers|forms|platform)/[^/]+$|forms/win32/applicationwindow\\.h$|platform/win32/|texts\\.h$)"
    "^src/shell/" "^src/(shell/|(ui|report|triggers|forms|platform)/[^/]+$|texts\\.h$)"
    "^src/texts\\.h$" "^$"
    # The test support: the portable part for both builds, the Win32 test library.
    "^tests/support/win32/" "^tests/support/"
    "^tests/support/" "^(tests/support/[^/]+|src/${portable})$"
    # The end-to-end driver and scenarios drive velta.exe from outside.
    "^tests/e2e/" "^tests/(e2e|support)/"
    "^tests/kit/" "^tests/kit/"
    # Win32 tests: the real layer, with the test library and the fixtures
    # that the Win32 tests of a room share, beside them.
    "^tests/[a-z]+/(win32/|win32[^/]*$)" "^(src/|tests/support/|tests/[a-z]+/win32/[^/]+$)"
    # The benchmarks' own logic, tested natively.
    "^tests/bench/" "^(bench/[^/]+|tests/support/[^/]+)$"
    # Native tests: the logic against the fakes.
    "^tests/[a-z]+/" "^(src/${portable}|src/shell/resources/resourcefiles\\.h|tests/support/[^/]+)$"
    # The benchmarks: the real program with the Win32 test library.
    "^bench/" "^(bench/[^/]+|src/.*|tests/support/win32/.*)$")
# Inside forms/win32/, one way: application, then form, then the rest.
set(application_users "^src/forms/win32/applicationwindow\\.")
set(form_users "^src/forms/win32/(applicationwindow|formwindow)\\.")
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
# names none; a quoted name is looked for beside the file first.
function(resolve_include out source written quoted)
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
    foreach(candidate IN LISTS candidates)
        cmake_path(SET candidate NORMALIZE "${candidate}")
        if(NOT candidate MATCHES "^\\.\\./" AND candidate IN_LIST project_files)
            set(${out} "${candidate}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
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
            list(APPEND broken "${source} includes ${name}, a name that is not written out")
            continue()
        endif()
        set(written "${CMAKE_MATCH_3}")
        set(quoted FALSE)
        if(CMAKE_MATCH_2 STREQUAL "\"")
            set(quoted TRUE)
        endif()
        resolve_include(resolved "${room_path}" "${written}" ${quoted})
        if(resolved STREQUAL "")
            if(written IN_LIST standard_headers OR
               (written IN_LIST test_framework_headers AND room_path MATCHES "^tests/"))
                continue()
            endif()
            if(quoted OR NOT system_allowed)
                list(APPEND broken "${source} includes ${written}")
            endif()
            continue()
        endif()
        if(NOT resolved MATCHES "${allowed}" OR
           (resolved STREQUAL "src/texts.h" AND room_path MATCHES "^tests/"))
            list(APPEND broken "${source} includes ${written}")
        elseif(room_path MATCHES "^src/forms/win32/" AND
               ((resolved MATCHES "^src/forms/win32/applicationwindow\\.h$" AND NOT room_path MATCHES "${application_users}") OR
                (resolved MATCHES "^src/forms/win32/formwindow\\.h$" AND NOT room_path MATCHES "${form_users}")))
            list(APPEND broken "${source} includes ${written}")
        endif()
    endforeach()
endforeach()

if(broken)
    list(JOIN broken "\n  " report)
    message(FATAL_ERROR "Includes that break the project's rules:\n  ${report}")
endif()
