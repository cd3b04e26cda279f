# Writes one CTest test for each suite of a GoogleTest program; see tabulo_tests. A desktop takes
# too long to start for every case, and whole programs would not spread over the cores.

cmake_minimum_required(VERSION 3.25)

set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\." suites "\n${listing}")

# A suite with a test that the system can't run, and no failure, exits with 77 (see main.cpp),
# which CTest reports as skipped. The wrapper's own limit comes first, so that it can still clean up.
math(EXPR last_resort "${TIMEOUT} + 60")
# Without network namespaces of their own, as for an ordinary user, these bind the classroom's fixed
# ports on the one loopback: one of them at a time.
set(fixed_port_suites ClassroomTest GoldenBytesTest)
set(tests "")
foreach(suite IN LISTS suites)
    string(REGEX REPLACE "[\n.]" "" suite "${suite}")
    set(lock "")
    if(suite IN_LIST fixed_port_suites)
        set(lock " RESOURCE_LOCK classroom-ports")
    endif()
    string(APPEND tests
        "add_test(${NAME}.${suite} \"${WRAPPER}\" ${TIMEOUT} \"${PROGRAM}\" --gtest_filter=${suite}.*)\n"
        "set_tests_properties(${NAME}.${suite} PROPERTIES LABELS ${LABEL} TIMEOUT ${last_resort} "
        "SKIP_RETURN_CODE 77${lock})\n")
    foreach(scale IN LISTS SCALES)
        set(test ${NAME}-x${scale}.${suite})
        string(APPEND tests
            "add_test(${test} \"${WRAPPER}\" ${TIMEOUT} \"${PROGRAM}\" --gtest_filter=${suite}.*)\n"
            "set_tests_properties(${test} PROPERTIES LABELS ${LABEL} TIMEOUT ${last_resort}"
            " SKIP_RETURN_CODE 77 ENVIRONMENT TABULO_TEST_SCALE=${scale}${lock})\n")
    endforeach()
    foreach(variant IN LISTS VARIANTS)
        string(REGEX REPLACE ":.*" "" suffix "${variant}")
        string(REGEX REPLACE "^[^:]*:" "" environment "${variant}")
        string(REPLACE "," ";" environment "${environment}")
        set(test ${NAME}-${suffix}.${suite})
        string(APPEND tests
            "add_test(${test} \"${WRAPPER}\" ${TIMEOUT} \"${PROGRAM}\" --gtest_filter=${suite}.*)\n"
            "set_tests_properties(${test} PROPERTIES LABELS ${LABEL} TIMEOUT ${last_resort}"
            " SKIP_RETURN_CODE 77 ENVIRONMENT \"${environment}\"${lock})\n")
    endforeach()
endforeach()
file(WRITE ${OUTPUT} "${tests}")
