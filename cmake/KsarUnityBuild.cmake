# Unity builds: each target's C++ sources are compiled in groups, one translation unit per group, so the
# headers a group shares are parsed once (the sanitizer build's CPU time roughly halves).
#
# A source's bucket depends on its own path only: the MD5 of its path below the project folder modulo
# the target's fixed bucket count (cmake/UnityBuckets.txt, one for targets not listed). Within a
# bucket, cmake/unity_groups.py puts two files that declare the same file-local name (a helper or
# constant in an anonymous namespace, a static, an alias) into different units. Adding, moving,
# removing or editing a file therefore regroups only the files of its own bucket. A file that must
# stay apart all the same is listed in cmake/UnityAlone.txt and compiled on its own.
# `cmake -DKSAR_UNITY_BUILD=OFF` builds without groups; docs/testing.md says what to do when a unit
# fails to compile.
option(KSAR_UNITY_BUILD "Compile each target's sources in groups (unity build)" ON)

# ksar_unity_read_table(<file> <out>): the lines of <file> without comments and blank lines.
function(ksar_unity_read_table file out)
  file(STRINGS "${file}" lines REGEX "^[^#]")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

# ksar_unity_targets(<dir> <out>): every target defined in <dir> and the folders below it.
function(ksar_unity_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    ksar_unity_targets("${sub}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# ksar_unity_groups(): gives every target of the project its groups (cmake/unity_groups.py chooses
# them). Called once, after every target is defined.
function(ksar_unity_groups)
  if(NOT KSAR_UNITY_BUILD)
    return()
  endif()
  find_program(KSAR_PYTHON python3 REQUIRED)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${PROJECT_SOURCE_DIR}/cmake/UnityAlone.txt" "${PROJECT_SOURCE_DIR}/cmake/UnityBuckets.txt"
               "${PROJECT_SOURCE_DIR}/cmake/unity_groups.py")
  ksar_unity_read_table("${PROJECT_SOURCE_DIR}/cmake/UnityAlone.txt" alone)
  ksar_unity_read_table("${PROJECT_SOURCE_DIR}/cmake/UnityBuckets.txt" bucket_lines)
  ksar_unity_targets("${PROJECT_SOURCE_DIR}" targets)
  set(table "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    set(buckets 1)
    foreach(line IN LISTS bucket_lines)
      if(line MATCHES "^${target}[ \t]+([0-9]+)")
        set(buckets ${CMAKE_MATCH_1})
      endif()
    endforeach()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(count 0)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$" OR source MATCHES "\\$<")
        continue()
      endif()
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
      if(relative IN_LIST alone OR relative MATCHES "^\\.\\.")
        continue()
      endif()
      string(APPEND table "${target}\t${buckets}\t${relative}\n")
      math(EXPR count "${count} + 1")
    endforeach()
    if(count GREATER 1)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
  endforeach()
  set(table_file "${CMAKE_BINARY_DIR}/unity-sources.txt")
  set(groups_file "${CMAKE_BINARY_DIR}/unity-groups.cmake")
  file(WRITE "${table_file}" "${table}")
  execute_process(COMMAND "${KSAR_PYTHON}" "${PROJECT_SOURCE_DIR}/cmake/unity_groups.py" "${PROJECT_SOURCE_DIR}"
                          "${table_file}" "${groups_file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake/unity_groups.py failed")
  endif()
  include("${groups_file}")
endfunction()
