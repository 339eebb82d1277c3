# Checks the rules of the source tree's rooms, which run one way: shell/
# over ui/ over report/ and triggers/ (which know nothing of each other),
# over the framework forms/, over the seam platform/. The seam needs only
# the standard library, the framework never includes the program, the
# Win32 rooms (*/win32/) are seen by their own side and by shell/win32/
# (RunVelta, the body of WinMain) alone,
# windows.h stands only on the Win32 sides, in WinMain and in resource
# scripts, and inside forms/win32/ the application is included by nothing
# and the form only by the application.
# Usage, from the project root: cmake -DSOURCE_DIR=src -P tests/DependencyRules.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Pairs of a room (its files' paths) and what its files may include in
# quotes, as paths under the source folder; the first room a file's path
# matches is its room, and every file has one.
set(program_rooms "(report|triggers|ui|shell)")
set(rooms
    "^platform/win32/" "^platform/"
    "^platform/" "^platform/[^/]+$"
    "^forms/win32/" "^(forms|platform)/"
    "^forms/" "^(forms|platform)/[^/]+$"
    "^report/" "^((report|forms|platform)/[^/]+|Texts\\.h)$"
    "^triggers/" "^(triggers|forms|platform)/[^/]+$"
    "^ui/" "^((ui|report|triggers|forms|platform)/[^/]+|Texts\\.h)$"
    "^shell/win32/" "^(shell/|(ui|report|triggers|forms|platform)/|Texts\\.h$)"
    "^shell/" "^(shell/|(ui|report|triggers|forms|platform)/[^/]+$|Texts\\.h$)"
    "^Texts\\.h$" "^$")
# Inside forms/win32/, one way: application, then form, then the rest.
set(application_users "^forms/win32/ApplicationWindow\\.")
set(form_users "^forms/win32/(ApplicationWindow|FormWindow)\\.")

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "No source folder ${SOURCE_DIR}")
endif()
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.rc")
if(NOT sources)
    message(FATAL_ERROR "No sources under ${SOURCE_DIR}")
endif()

set(broken "")
foreach(source IN LISTS sources)
    set(allowed "")
    set(pairs ${rooms})
    while(pairs AND allowed STREQUAL "")
        list(POP_FRONT pairs room includes)
        if(source MATCHES "${room}")
            set(allowed "${includes}")
        endif()
    endwhile()
    if(allowed STREQUAL "")
        list(APPEND broken "${source} lies in no room")
        continue()
    endif()
    set(system_allowed FALSE)
    if(source MATCHES "(^|/)win32/" OR source STREQUAL "shell/WinMain.cpp" OR source MATCHES "\\.rc$")
        set(system_allowed TRUE)
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included "${line}")
        string(TOLOWER "${included}" lowered)
        if(lowered MATCHES "^(windows|mmsystem)\\.h$")
            if(NOT system_allowed)
                list(APPEND broken "${source} includes ${included}")
            endif()
            continue()
        endif()
        if(NOT line MATCHES "\"")
            continue()
        endif()
        # A quoted name is looked for beside the file first, as the compiler does.
        set(resolved "${included}")
        if(folder AND EXISTS "${SOURCE_DIR}/${folder}/${included}")
            set(resolved "${folder}/${included}")
        endif()
        if(NOT resolved MATCHES "${allowed}")
            list(APPEND broken "${source} includes ${included}")
        elseif(source MATCHES "^forms/win32/" AND
               ((resolved STREQUAL "forms/win32/ApplicationWindow.h" AND NOT source MATCHES "${application_users}") OR
                (resolved STREQUAL "forms/win32/FormWindow.h" AND NOT source MATCHES "${form_users}")))
            list(APPEND broken "${source} includes ${included}")
        endif()
    endforeach()
endforeach()

if(broken)
    list(JOIN broken "\n  " report)
    message(FATAL_ERROR "Includes that break the source tree's rules:\n  ${report}")
endif()
