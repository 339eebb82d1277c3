# Checks the rules of the source tree's rooms: platform/ needs only the
# standard library, forms/ only platform/ and never the program, windows.h
# stands only on the Win32 sides (*/win32/), in WinMain and in resource
# scripts, and inside forms/win32/ the application is included by nothing
# and the form only by the application.
# Usage: cmake -DSOURCE_DIR=src -P DependencyRules.cmake

# Pairs of a room (its files' paths) and what its files may include in
# quotes; the first room a file's path matches is its room.
set(rooms
    "^platform/win32/" "^platform/"
    "^platform/" "^platform/[^/]+$"
    "^forms/win32/" "^(forms|platform)/"
    "^forms/" "^(forms|platform)/[^/]+$")
# Inside forms/win32/, one way: application, then form, then the rest.
set(application_users "^forms/win32/FormsApplication\\.")
set(form_users "^forms/win32/Forms(Application|Form)\\.")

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
    set(system_allowed FALSE)
    if(source MATCHES "(^|/)win32/" OR source STREQUAL "shell/WinMain.cpp" OR source MATCHES "\\.rc$")
        set(system_allowed TRUE)
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included "${line}")
        string(TOLOWER "${included}" lowered)
        if(lowered MATCHES "^(windows|mmsystem)\\.h$" AND NOT system_allowed)
            list(APPEND broken "${source} includes ${included}")
        elseif(line MATCHES "\"" AND NOT allowed STREQUAL "" AND NOT included MATCHES "${allowed}")
            list(APPEND broken "${source} includes ${included}")
        elseif(source MATCHES "^forms/win32/" AND
               ((included STREQUAL "forms/win32/FormsApplication.h" AND NOT source MATCHES "${application_users}") OR
                (included STREQUAL "forms/win32/FormsForm.h" AND NOT source MATCHES "${form_users}")))
            list(APPEND broken "${source} includes ${included}")
        endif()
    endforeach()
endforeach()

if(broken)
    list(JOIN broken "\n  " report)
    message(FATAL_ERROR "Includes that break the source tree's rules:\n  ${report}")
endif()
