# Shows that a broken include is caught in every room, by the build or by
# DependencyRules.cmake, and that a legal one is not: in a copy of the
# project's sources, one line is planted at a time at the top of a file.
# - One the rules must catch fails them, named with the rules' reason; one
#   that is legal passes them.
# - One across a missing arrow fails to compile in each build tree that has
#   the room's target: the planted file is preprocessed by the tree's
#   compiler with the include folders the build gives that target, and the
#   error names the include; the file as it is preprocessed cleanly.
# The unchanged copy must pass the rules.
# Usage, from the project root (WIN32_BUILD may be left out: the Win32
# rooms' plants are then not tried):
#   cmake -DPROJECT_DIR=. -DWORK_DIR=/tmp/planted -DNATIVE_BUILD=build/native -DWIN32_BUILD=build/win32
#         -P tests/PlantedIncludes.cmake

cmake_minimum_required(VERSION 3.20)

foreach(argument PROJECT_DIR WORK_DIR NATIVE_BUILD)
    if(NOT ${argument})
        message(FATAL_ERROR "${argument} is not given")
    endif()
    get_filename_component(${argument} "${${argument}}" ABSOLUTE)
endforeach()
set(rules "${CMAKE_CURRENT_LIST_DIR}/DependencyRules.cmake")
set(copy "${WORK_DIR}/project")

# Triples of a file, the line planted in it and what must come of it:
# "rules: <reason>", "legal" (the rules pass) or "build <target>" (the
# target does not compile).
set(plants
    # Across a missing arrow: the rooms' link lines.
    "src/platform/AnsiStrings.cpp" "#include \"forms/Components.h\"" "build velta_platform"
    "src/platform/DesktopServices.h" "#include \"Texts.h\"" "build velta_platform"
    "src/platform/win32/Win32DesktopServices.cpp" "#include \"forms/Components.h\"" "build velta_platform_win32"
    "src/forms/ClipboardAccess.cpp" "#include \"report/Capture.h\"" "build velta_forms"
    "src/forms/MethodTable.h" "#include \"Texts.h\"" "build velta_forms"
    "src/forms/ClipboardAccess.cpp" "#include \"forms/win32/WindowObject.h\"" "build velta_forms"
    "src/forms/win32/FormWindow.cpp" "#include \"ui/Unit1.h\"" "build velta_forms_win32"
    "src/forms/win32/FormWindow.cpp" "#include \"forms/../ui/Unit1.h\"" "build velta_forms_win32"
    "src/forms/win32/FormWindow.cpp" "#include <ui/Unit1.h>" "build velta_forms_win32"
    "src/forms/win32/FormWindow.cpp" "#include \"platform/win32/Win32DesktopServices.h\"" "build velta_forms_win32"
    "src/report/Capture.cpp" "#include \"ui/Unit1.h\"" "build velta_report"
    "src/report/Capture.cpp" "#include \"triggers/Triggers.h\"" "build velta_report"
    "src/report/WindowReport.cpp" "#include \"shell/StartUp.h\"" "build velta_report"
    "src/triggers/Triggers.cpp" "#include \"report/Capture.h\"" "build velta_triggers"
    "src/triggers/Triggers.cpp" "#include \"ui/Unit1.h\"" "build velta_triggers"
    "src/ui/Unit1.cpp" "#include \"shell/StartUp.h\"" "build velta_ui"
    "src/ui/HelpKey.cpp" "#include \"platform/win32/Win32DesktopServices.h\"" "build velta_ui"
    "src/shell/StartUp.cpp" "#include \"report/Capture.h\"" "build velta_shell"
    "src/shell/StartUp.cpp" "#include \"forms/win32/ApplicationWindow.h\"" "build velta_shell"
    "src/shell/WinMain.cpp" "#include \"platform/win32/Win32DesktopServices.h\"" "build velta"
    "src/shell/win32/VeltaMain.cpp" "#include \"support/FakeDesktop.h\"" "build velta_shell_win32"
    "src/Texts.h" "#include \"platform/DesktopTypes.h\"" "build velta_texts"
    # What the link lines cannot say.
    "src/forms/MethodTable.h" "#include <windows.h>" "rules: a system header outside the Win32 sides"
    "src/forms/MethodTable.h" "#include <WinUser.h>" "rules: a system header outside the Win32 sides"
    "src/ui/CopyCommand.cpp" "#include <windows.h>" "rules: a system header outside the Win32 sides"
    "src/ui/CopyCommand.cpp" "    #include <windows.h>" "rules: a system header outside the Win32 sides"
    "src/ui/CopyCommand.cpp" "#  include <windows.h>" "rules: a system header outside the Win32 sides"
    "src/ui/CopyCommand.cpp" "#include NAMED_HEADER" "rules: not a name written out"
    "src/report/Capture.cpp" "#include \"../../../outside.h\"" "rules: no file of the project"
    "src/forms/ClipboardAccess.cpp" "#include \"win32/WindowObject.h\"" "rules: found beside it, outside its own folder"
    "src/forms/win32/FormWindow.cpp" "#include \"../../ui/Unit1.h\"" "rules: found beside it, outside its own folder"
    "src/forms/win32/FormWindow.cpp" "#include \"..\\..\\ui\\Unit1.h\"" "rules: found beside it, outside its own folder"
    "src/forms/win32/Controls.cpp" "#include \"forms/win32/FormWindow.h\"" "rules: against the order application, form, controls"
    "src/forms/win32/Controls.cpp" "#include \"./FormWindow.h\"" "rules: against the order application, form, controls"
    "src/forms/win32/FormWindow.cpp" "#include \"forms/win32/ApplicationWindow.h\"" "rules: against the order application, form, controls"
    "src/shell/win32/VeltaMain.cpp" "#include \"forms/win32/FormWindow.h\"" "rules: of forms/win32, only the application is seen outside it"
    "src/forms/win32/FormWindow.cpp" "#include \"./Controls.h\"" "legal"
    "src/forms/win32/ApplicationWindow.cpp" "  #include \"./FormWindow.h\"" "legal"
    # The tests' and the benchmarks' own rules.
    "tests/support/FakeDesktop.h" "#include \"support/win32/Wait.h\"" "rules: outside what its room may include"
    "tests/support/FakeDesktop.h" "#include <windows.h>" "rules: a system header outside the Win32 sides"
    "tests/support/FakeDesktop.h" "#include \"platform/win32/Win32DesktopServices.h\"" "rules: outside what its room may include"
    "tests/report/WindowReportTest.cpp" "#include <windows.h>" "rules: a system header outside the Win32 sides"
    "tests/report/WindowReportTest.cpp" "#include \"support/win32/DesktopWindows.h\"" "rules: outside what its room may include"
    "tests/report/WindowReportTest.cpp" "#include \"forms/win32/Controls.h\"" "rules: outside what its room may include"
    "tests/report/WindowReportTest.cpp" "#include \"FORMS/WIN32/controls.h\"" "rules: outside what its room may include"
    "tests/report/WindowReportTest.cpp" "#include \"Texts.h\"" "rules: outside what its room may include"
    "tests/report/Win32WindowReportTest.cpp" "#include \"Texts.h\"" "rules: the program's texts, in a test"
    "tests/e2e/Scenario.cpp" "#include \"ui/Unit1.h\"" "rules: outside what its room may include"
    "tests/e2e/Scenario.cpp" "#include \"UI/unit1.h\"" "rules: outside what its room may include"
    "tests/e2e/Scenario.cpp" "#include \"../../src/ui/Unit1.h\"" "rules: outside what its room may include"
    "bench/CallsBench.cpp" "#include \"support/FakeDesktop.h\"" "rules: outside what its room may include"
    "bench/CallsBench.cpp" "#include \"e2e/Driver.h\"" "rules: outside what its room may include")

# Each build tree's compiler and the include folders of each room's target,
# as the build writes them (src/CMakeLists.txt).
set(trees ${NATIVE_BUILD})
if(WIN32_BUILD)
    get_filename_component(WIN32_BUILD "${WIN32_BUILD}" ABSOLUTE)
    list(APPEND trees ${WIN32_BUILD})
endif()
set(tree_targets "")
set(tree_count 0)
foreach(tree IN LISTS trees)
    include(${tree}/room-includes.cmake)
    set(tree${tree_count}_compiler "${room_compiler}")
    foreach(target IN LISTS room_targets)
        set(tree${tree_count}_${target} "${${target}_includes}")
    endforeach()
    list(APPEND tree_targets ${room_targets})
    math(EXPR tree_count "${tree_count} + 1")
endforeach()
math(EXPR last_tree "${tree_count} - 1")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectCheck.cmake)
function(check_rules expect_failure named)
    expect_check(${expect_failure} "${named}" COMMAND ${CMAKE_COMMAND} -DPROJECT_DIR=${copy} -P ${rules})
endfunction()

# Preprocesses <file> of src/ with the given text as the build compiles
# <target> in tree<index>: a source file in its folder of the copy, a header
# alone in a folder as the build lays out a room's headers.
function(check_build expect_failure named tree target file text)
    if(file MATCHES "\\.h$")
        string(REGEX REPLACE "^src/" "${WORK_DIR}/laid-out/" compiled "${file}")
    else()
        set(compiled "${copy}/${file}")
    endif()
    file(WRITE "${compiled}" "${text}")
    set(command ${${tree}_compiler} -x c++ -E -o ${WORK_DIR}/preprocessed.ii)
    foreach(folder IN LISTS ${tree}_${target})
        list(APPEND command -I${folder})
    endforeach()
    expect_check(${expect_failure} "${named}" COMMAND ${command} ${compiled})
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
foreach(tree src tests bench)
    file(COPY "${PROJECT_DIR}/${tree}" DESTINATION "${copy}")
endforeach()
check_rules(FALSE "the unchanged tree")
set(by_rules 0)
set(by_build 0)
# The plants the rules must catch go in rounds, one plant a file in each,
# and each round is checked by one run of the rules, which names every
# include it refuses: the run must fail and name each plant of its round
# with its reason.
set(rounds 0)
set(untried "")
while(plants)
    list(POP_FRONT plants file line expected)
    file(READ "${copy}/${file}" original)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]?([^>\"]*)[>\"]?$" "\\1" shown "${line}")
    if(expected STREQUAL "legal")
        file(WRITE "${copy}/${file}" "${line}\n${original}")
        check_rules(FALSE "${file} planted with ${line}")
    elseif(expected MATCHES "^rules: (.+)$")
        # Planted in the first round that has no plant in this file yet.
        set(round 0)
        while(round LESS rounds AND file IN_LIST round${round}_files)
            math(EXPR round "${round} + 1")
        endwhile()
        if(round EQUAL rounds)
            math(EXPR rounds "${rounds} + 1")
        endif()
        string(MAKE_C_IDENTIFIER "${file}" id)
        list(APPEND round${round}_files "${file}")
        set(round${round}_${id} "${line}")
        list(APPEND round${round}_named "${file} includes ${shown}: ${CMAKE_MATCH_1}")
        math(EXPR by_rules "${by_rules} + 1")
    elseif(expected MATCHES "^build (.+)$")
        set(target ${CMAKE_MATCH_1})
        if(NOT target IN_LIST tree_targets AND NOT WIN32_BUILD)
            list(APPEND untried ${target})
        elseif(NOT target IN_LIST tree_targets)
            message(FATAL_ERROR "No build tree has the target ${target}")
        endif()
        foreach(index RANGE ${last_tree})
            set(tree tree${index})
            if(DEFINED ${tree}_${target})
                check_build(TRUE "${shown}" ${tree} ${target} ${file} "${line}\n${original}")
                list(GET trees ${index} tree_dir)
                check_build(FALSE "${file} in ${target} of ${tree_dir}" ${tree} ${target} ${file} "${original}")
                math(EXPR by_build "${by_build} + 1")
            endif()
        endforeach()
    else()
        message(FATAL_ERROR "${file}: no such outcome: ${expected}")
    endif()
    file(WRITE "${copy}/${file}" "${original}")
endwhile()
if(rounds GREATER 0)
    math(EXPR last_round "${rounds} - 1")
    foreach(round RANGE ${last_round})
        foreach(file IN LISTS round${round}_files)
            string(MAKE_C_IDENTIFIER "${file}" id)
            file(READ "${copy}/${file}" original_${id})
            file(WRITE "${copy}/${file}" "${round${round}_${id}}\n${original_${id}}")
        endforeach()
        execute_process(COMMAND ${CMAKE_COMMAND} -DPROJECT_DIR=${copy} -P ${rules}
                        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        foreach(named IN LISTS round${round}_named)
            string(FIND "${output}" "${named}" found)
            if(result EQUAL 0 OR found EQUAL -1)
                message(FATAL_ERROR "Not caught: ${named}\n${output}")
            endif()
        endforeach()
        foreach(file IN LISTS round${round}_files)
            string(MAKE_C_IDENTIFIER "${file}" id)
            file(WRITE "${copy}/${file}" "${original_${id}}")
        endforeach()
    endforeach()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "Each of ${by_rules} planted includes was caught by the rules, each of ${by_build} by a build")
if(untried)
    list(REMOVE_DUPLICATES untried)
    message(STATUS "Not tried without a Win32 tree: the plants in ${untried}")
endif()
