# Shows that DependencyRules.cmake catches a broken rule in every room: in
# a copy of the project's sources, one include that breaks a rule is
# planted at a time, and the rules must fail naming it; the unchanged copy
# must pass.
# Usage, from the project root:
#   cmake -DPROJECT_DIR=. -DWORK_DIR=/tmp/planted -P tests/PlantedIncludes.cmake

get_filename_component(PROJECT_DIR "${PROJECT_DIR}" ABSOLUTE)
get_filename_component(WORK_DIR "${WORK_DIR}" ABSOLUTE)
set(rules "${CMAKE_CURRENT_LIST_DIR}/DependencyRules.cmake")
set(copy "${WORK_DIR}/project")

# Pairs of a file of a room and the include planted in it.
set(plants
    "src/platform/AnsiStrings.cpp" "forms/Components.h"
    "src/platform/DesktopServices.h" "Texts.h"
    "src/platform/win32/Win32DesktopServices.cpp" "forms/Components.h"
    "src/forms/ClipboardAccess.cpp" "report/Capture.h"
    "src/forms/MethodTable.h" "Texts.h"
    "src/forms/ClipboardAccess.cpp" "forms/win32/WindowObject.h"
    "src/forms/ClipboardAccess.cpp" "win32/WindowObject.h"
    "src/forms/MethodTable.h" "<windows.h>"
    "src/forms/MethodTable.h" "<WinUser.h>"
    "src/forms/win32/FormWindow.cpp" "ui/Unit1.h"
    "src/forms/win32/FormWindow.cpp" "forms/../ui/Unit1.h"
    "src/forms/win32/FormWindow.cpp" "../../ui/Unit1.h"
    "src/forms/win32/FormWindow.cpp" "..\\..\\ui\\Unit1.h"
    "src/forms/win32/FormWindow.cpp" "UI/unit1.h"
    "src/forms/win32/FormWindow.cpp" "<ui/Unit1.h>"
    "src/forms/win32/FormWindow.cpp" "platform/win32/Win32DesktopServices.h"
    "src/forms/win32/Controls.cpp" "forms/win32/FormWindow.h"
    "src/forms/win32/Controls.cpp" "./FormWindow.h"
    "src/forms/win32/FormWindow.cpp" "forms/win32/ApplicationWindow.h"
    "src/report/Capture.cpp" "ui/Unit1.h"
    "src/report/Capture.cpp" "triggers/Triggers.h"
    "src/report/Capture.cpp" "../../../outside.h"
    "src/report/WindowReport.cpp" "shell/StartUp.h"
    "src/triggers/Triggers.cpp" "report/Capture.h"
    "src/triggers/Triggers.cpp" "ui/Unit1.h"
    "src/ui/Unit1.cpp" "shell/StartUp.h"
    "src/ui/HelpKey.cpp" "platform/win32/Win32DesktopServices.h"
    "src/ui/CopyCommand.cpp" "<windows.h>"
    "src/ui/CopyCommand.cpp" "NAMED_HEADER"
    "src/shell/StartUp.cpp" "forms/win32/ApplicationWindow.h"
    "src/shell/WinMain.cpp" "platform/win32/Win32DesktopServices.h"
    "src/shell/win32/VeltaMain.cpp" "support/FakeDesktop.h"
    "src/shell/win32/VeltaMain.cpp" "forms/win32/FormWindow.h"
    "src/Texts.h" "platform/DesktopTypes.h"
    "tests/support/FakeDesktop.h" "support/win32/Wait.h"
    "tests/support/FakeDesktop.h" "<windows.h>"
    "tests/support/FakeDesktop.h" "platform/win32/Win32DesktopServices.h"
    "tests/report/WindowReportTest.cpp" "<windows.h>"
    "tests/report/WindowReportTest.cpp" "support/win32/DesktopWindows.h"
    "tests/report/WindowReportTest.cpp" "forms/win32/Controls.h"
    "tests/report/WindowReportTest.cpp" "Texts.h"
    "tests/report/Win32WindowReportTest.cpp" "Texts.h"
    "tests/e2e/Scenario.cpp" "ui/Unit1.h"
    "tests/e2e/Scenario.cpp" "../../src/ui/Unit1.h"
    "bench/CallsBench.cpp" "support/FakeDesktop.h"
    "bench/CallsBench.cpp" "e2e/Driver.h")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)
function(check_rules expect_failure planted)
    expect_check(${expect_failure} "${planted}" COMMAND ${CMAKE_COMMAND} -DPROJECT_DIR=${copy} -P ${rules})
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
foreach(tree src tests bench)
    file(COPY "${PROJECT_DIR}/${tree}" DESTINATION "${copy}")
endforeach()
check_rules(FALSE "the unchanged tree")
set(count 0)
while(plants)
    list(POP_FRONT plants file included)
    file(READ "${copy}/${file}" original)
    if(included MATCHES "^<" OR included MATCHES "^[A-Z_]+$")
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
