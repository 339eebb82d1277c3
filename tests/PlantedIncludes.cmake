# Shows that DependencyRules.cmake catches a broken rule in every room: in
# a copy of the source tree, one include that breaks a rule is planted at a
# time, and the rules must fail naming it; the unchanged copy must pass.
# Usage, from the project root:
#   cmake -DSOURCE_DIR=src -DWORK_DIR=/tmp/planted -P tests/PlantedIncludes.cmake

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
set(rules "${CMAKE_CURRENT_LIST_DIR}/DependencyRules.cmake")
set(copy "${WORK_DIR}/src")

# Pairs of a file of a room and the include planted in it.
set(plants
    "platform/AnsiStrings.cpp" "forms/Components.h"
    "platform/DesktopServices.h" "Texts.h"
    "platform/win32/Win32DesktopServices.cpp" "forms/Components.h"
    "forms/ClipboardAccess.cpp" "report/Capture.h"
    "forms/MethodTable.h" "Texts.h"
    "forms/win32/FormWindow.cpp" "ui/Unit1.h"
    "forms/win32/Controls.cpp" "forms/win32/FormWindow.h"
    "forms/win32/FormWindow.cpp" "forms/win32/ApplicationWindow.h"
    "report/Capture.cpp" "ui/Unit1.h"
    "report/Capture.cpp" "triggers/Triggers.h"
    "report/WindowReport.cpp" "shell/StartUp.h"
    "triggers/Triggers.cpp" "report/Capture.h"
    "triggers/Triggers.cpp" "ui/Unit1.h"
    "ui/Unit1.cpp" "shell/StartUp.h"
    "ui/HelpKey.cpp" "platform/win32/Win32DesktopServices.h"
    "ui/CopyCommand.cpp" "<windows.h>"
    "shell/StartUp.cpp" "forms/win32/ApplicationWindow.h"
    "shell/WinMain.cpp" "platform/win32/Win32DesktopServices.h"
    "shell/win32/VeltaMain.cpp" "support/FakeDesktop.h"
    "Texts.h" "platform/DesktopTypes.h")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)
function(check_rules expect_failure planted)
    expect_check(${expect_failure} "${planted}" COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy} -P ${rules})
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/" DESTINATION "${copy}")
check_rules(FALSE "the unchanged tree")
set(count 0)
while(plants)
    list(POP_FRONT plants file included)
    file(READ "${copy}/${file}" original)
    if(included MATCHES "^<")
        set(line "#include ${included}")
    else()
        set(line "#include \"${included}\"")
    endif()
    file(WRITE "${copy}/${file}" "${line}\n${original}")
    string(REGEX REPLACE "[<>]" "" shown "${included}")
    check_rules(TRUE "${file} includes ${shown}")
    file(WRITE "${copy}/${file}" "${original}")
    math(EXPR count "${count} + 1")
endwhile()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "Each of ${count} planted includes was caught")
