# ksar_add_test(<name> SOURCES ... LIBS ... [LABELS ...] [PROPERTIES <name> <value> ...]): one GoogleTest
# executable registered with CTest; PROPERTIES are further CTest properties of its tests.
#
# Display tests (label gui) are registered one CTest test per GoogleTest test, each run on a virtual
# screen of its own (scripts/own-display), so a window left open by one cannot disturb the next and
# CTest may run them in parallel. Every other executable is registered one CTest test per test suite
# (`Suite.*`): a sanitizer build spends most of a short test's time starting the process, and a
# suite per process keeps a full run affordable on a small machine. Each headless program is also
# named in <build>/test-programs/, for the run of every program whole and shuffled (scripts/run-shuffled).
function(ksar_add_test name)
  if(NOT KSAR_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KSAR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  if("gui" IN_LIST T_LABELS)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/own-display")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}" ${T_PROPERTIES})
    return()
  endif()
  # The headless programs are listed for scripts/run-shuffled, which runs each whole and shuffled.
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/test-programs/${name}.txt"
       CONTENT "$<TARGET_FILE:${name}>\n${CMAKE_CURRENT_BINARY_DIR}\n")
  # The suites are listed when CTest starts (and again only after the executable changed).
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(ksar_suite_exe [==[$<TARGET_FILE:${name}>]==])
set(ksar_suite_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(ksar_suite_list [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(ksar_suite_labels [==[${T_LABELS}]==])
set(ksar_suite_properties [==[${T_PROPERTIES}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/KsarTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
