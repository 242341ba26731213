# SPDX-License-Identifier: MIT
# Every test runs under tests/guard.py: in a private session bus of its own, with all that it
# starts kept below it and ended with it (a test that leaves a process running fails), and a
# Python test or a Qt Test suite that skipped cases reported as skipped, never as passed. The
# check at the end of the run (vantorix_leftovers) fails the run if any process that a test
# started is still there.
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)

set(VANTORIX_TEST_TAG ${PROJECT_BINARY_DIR})
# How much longer than on a quiet machine a test waits before it gives up on a window or an
# exit: a sanitizer build starts and runs several times slower, and another test may be
# running at the same time.
if(VANTORIX_SANITIZE)
  set(VANTORIX_TEST_PATIENCE 4)
else()
  set(VANTORIX_TEST_PATIENCE 2)
endif()
set(vantorix_guard ${PYTHON3} ${PROJECT_SOURCE_DIR}/tests/guard.py --tag ${VANTORIX_TEST_TAG}
    --patience ${VANTORIX_TEST_PATIENCE}
    --dbus-config ${PROJECT_SOURCE_DIR}/tests/dbus-session.conf --)

add_test(NAME vantorix_leftovers_before
  COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tests/leftovers.py --tag ${VANTORIX_TEST_TAG} --before)
add_test(NAME vantorix_leftovers
  COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tests/leftovers.py --tag ${VANTORIX_TEST_TAG})
set_tests_properties(vantorix_leftovers_before PROPERTIES FIXTURES_SETUP vantorix_run)
set_tests_properties(vantorix_leftovers PROPERTIES FIXTURES_CLEANUP vantorix_run)

# vantorix_test(NAME name COMMAND command... [ENVIRONMENT var=value...]
#               [PROPERTIES prop value...]): add_test under the guard. A target named first in
# COMMAND is taken as its program. PROPERTIES are the test's other properties;
# FIXTURES_REQUIRED among them is added to, not replaced.
function(vantorix_test)
  cmake_parse_arguments(T "" "NAME" "COMMAND;ENVIRONMENT;PROPERTIES" ${ARGN})
  list(POP_FRONT T_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${vantorix_guard} ${program} ${T_COMMAND})
  set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77 ${T_PROPERTIES})
  set_property(TEST ${T_NAME} APPEND PROPERTY FIXTURES_REQUIRED vantorix_run)
  set_property(TEST ${T_NAME} PROPERTY ENVIRONMENT ${T_ENVIRONMENT})
endfunction()

# vantorix_test_in_parts(NAME name PARTS n COMMAND... [ENVIRONMENT...] [PROPERTIES...]): a
# Python test script (tests/e2e/programtest.py's main()) as vantorix_test does it; with n
# above 1, as n tests name_1 ... name_n that run side by side, each every n-th of its tests
# (VANTORIX_TEST_SHARD).
function(vantorix_test_in_parts)
  cmake_parse_arguments(T "" "NAME;PARTS" "COMMAND;ENVIRONMENT;PROPERTIES" ${ARGN})
  if(NOT T_PARTS OR T_PARTS EQUAL 1)
    vantorix_test(NAME ${T_NAME} COMMAND ${T_COMMAND} ENVIRONMENT ${T_ENVIRONMENT}
      PROPERTIES ${T_PROPERTIES})
    return()
  endif()
  foreach(part RANGE 1 ${T_PARTS})
    math(EXPR index "${part} - 1")
    vantorix_test(NAME ${T_NAME}_${part} COMMAND ${T_COMMAND}
      ENVIRONMENT ${T_ENVIRONMENT} VANTORIX_TEST_SHARD=${index}/${T_PARTS}
      PROPERTIES ${T_PROPERTIES})
  endforeach()
endfunction()
