# What goes into the Windows test kit, gathered as the tests are added:
#   velta_kit_program(<target>)                   ships the program, at its place in the build tree
#   velta_kit_suite(<name> <target> [<argument>]) ships it and runs it as one suite of run-tests.cmd
# The kit mirrors the build tree's layout below it, so that paths a test
# finds relative to itself hold in both.
function(velta_kit_program target)
    set_property(GLOBAL APPEND PROPERTY VELTA_KIT_PROGRAMS ${target})
endfunction()

function(velta_kit_suite name target)
    velta_kit_program(${target})
    set_property(GLOBAL APPEND PROPERTY VELTA_KIT_SUITES "${name}|${target}|${ARGN}")
endfunction()
