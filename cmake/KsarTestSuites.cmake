# Run by CTest: registers one test per GoogleTest suite of ksar_suite_exe (see KsarTest.cmake).
# The tests are named <executable>:<suite>, since suites of different executables may share a name.
# The list is written to ksar_suite_list and reused while it is newer than the executable.
if(NOT EXISTS "${ksar_suite_exe}")
  add_test([==[${ksar_suite_exe}_NOT_BUILT]==] "${ksar_suite_exe}")
  return()
endif()
get_filename_component(exe_name "${ksar_suite_exe}" NAME)
if(NOT EXISTS "${ksar_suite_list}" OR "${ksar_suite_exe}" IS_NEWER_THAN "${ksar_suite_list}")
  execute_process(COMMAND "${ksar_suite_exe}" --gtest_list_tests
                  WORKING_DIRECTORY "${ksar_suite_dir}" TIMEOUT 60
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    # A test executable that cannot list its tests is reported as one failing test.
    add_test("${exe_name}:ListingFailed" "${ksar_suite_exe}" --gtest_list_tests)
    return()
  endif()
  set(script "")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column and end with a dot (typed suites add a "# TypeParam" note).
    if(line MATCHES "^([^ #]+)\\.( |$)")
      set(suite "${CMAKE_MATCH_1}")
      set(test "${exe_name}:${suite}")
      string(APPEND script "add_test([==[${test}]==] [==[${ksar_suite_exe}]==] [==[--gtest_filter=${suite}.*]==])\n")
      string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${ksar_suite_dir}]==]")
      if(ksar_suite_labels)
        string(APPEND script " LABELS [==[${ksar_suite_labels}]==]")
      endif()
      foreach(item IN LISTS ksar_suite_properties)
        string(APPEND script " [==[${item}]==]")
      endforeach()
      string(APPEND script ")\n")
    endif()
  endforeach()
  file(WRITE "${ksar_suite_list}" "${script}")
endif()
include("${ksar_suite_list}")
