# quorin_add_netns_test(NAME <name> COMMAND <target or program> [args...]
#                       [TOPOLOGY <run-in-netns.sh options>...]
#                       [ENVIRONMENT VAR=value...] [TIMEOUT seconds] [LABELS label...])
#
# Registers a CTest test that runs COMMAND inside fresh private network namespaces built by
# run-in-netns.sh (see its header for the topology options and the environment it exports).
# Where no namespace can be made the script exits 77 and CTest reports the test as skipped.
# The test gets the common test environment plus QUORIN_DEVSIM, the simulated device.
include_guard(GLOBAL)

function(quorin_add_netns_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND;TOPOLOGY;ENVIRONMENT;LABELS")
    if(NOT arg_NAME OR NOT arg_COMMAND)
        message(FATAL_ERROR "quorin_add_netns_test needs NAME and COMMAND")
    endif()
    list(POP_FRONT arg_COMMAND program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    add_test(NAME ${arg_NAME}
        COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run-in-netns.sh ${arg_TOPOLOGY} -- ${program} ${arg_COMMAND})
    set(env ${QUORIN_TEST_ENV} "QUORIN_DEVSIM=${CMAKE_BINARY_DIR}/tests/quorin-devsim"
        ${arg_ENVIRONMENT})
    set_tests_properties(${arg_NAME} PROPERTIES
        ENVIRONMENT "${env}"
        SKIP_RETURN_CODE 77
        TIMEOUT ${arg_TIMEOUT}
        LABELS "netns;${arg_LABELS}")
endfunction()
