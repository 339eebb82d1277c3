# expect_check(<must_fail> <named> COMMAND <command...>): runs a check on a
# copy with a fault planted in it (or none). When must_fail is TRUE the check
# must fail and its output name the fault (<named>); else it must pass.
function(expect_check must_fail named)
    cmake_parse_arguments(ARG "" "" "COMMAND" ${ARGN})
    execute_process(COMMAND ${ARG_COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT must_fail AND NOT result EQUAL 0)
        message(FATAL_ERROR "Failed, though right: ${named}\n${output}")
    endif()
    if(must_fail)
        string(FIND "${output}" "${named}" found)
        if(result EQUAL 0 OR found EQUAL -1)
            message(FATAL_ERROR "Not caught: ${named}\n${output}")
        endif()
    endif()
endfunction()
