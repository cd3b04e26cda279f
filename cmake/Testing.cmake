# How a folder becomes a set of tests.

find_package(GTest CONFIG REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Test)

# tabulo_tests(<name> [FOLDERS <sub-folder>...] [LABEL <label>] [TIMEOUT <seconds>]
#              [DESKTOP <wrapper>] [SCALES <scale>...] [VARIANTS <variant>...]
#              LINK <library>...)
# Makes the GoogleTest program <name>_tests in the program folder. Each of its suites becomes the
# CTest test "<name>.<Suite>", which runs on a desktop of its own: that of tests/support/<wrapper>,
# by default run-isolated. The label defaults to <name>. Each scale adds the tests
# "<name>-x<scale>.<Suite>", on a screen that much larger, with TABULO_TEST_SCALE set to it. Each
# variant "<suffix>:<VARIABLE>=<value>,..." adds the tests "<name>-<suffix>.<Suite>", whose
# wrapper sees those variables.
function(tabulo_tests name)
    cmake_parse_arguments(arg "" "LABEL;TIMEOUT;DESKTOP" "FOLDERS;LINK;SCALES;VARIANTS" ${ARGN})
    if(NOT arg_DESKTOP)
        set(arg_DESKTOP run-isolated)
    endif()
    if(NOT arg_LABEL)
        set(arg_LABEL ${name})
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()

    set(target ${name}_tests)
    tabulo_sources(sources ${arg_FOLDERS})
    tabulo_program(${target} SOURCES ${sources} LINK ${arg_LINK} tabulo::test_support)
    target_compile_options(${target} PRIVATE -O0)

    set(suites ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DPROGRAM=$<TARGET_FILE:${target}>
                -DWRAPPER=${PROJECT_SOURCE_DIR}/tests/support/${arg_DESKTOP} -DLABEL=${arg_LABEL}
                -DTIMEOUT=${arg_TIMEOUT} -DOUTPUT=${suites} "-DSCALES=${arg_SCALES}"
                "-DVARIANTS=${arg_VARIANTS}"
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ListSuites.cmake
        VERBATIM)
    file(CONFIGURE OUTPUT ${target}.cmake @ONLY CONTENT [[
include("@suites@" OPTIONAL RESULT_VARIABLE built)
if(NOT built)
    add_test(@name@.NotBuilt @target@_is_not_built)
endif()
]])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.cmake)
endfunction()
