# One copy of every library's globals: a static library linked into a shared library is copied into
# it, and into every other shared library and program that links it too, so its globals would exist
# several times (AddressSanitizer stops such a program at once). ksar_check_one_copy() refuses the
# configuration when a shared library links a static one of the build.
function(ksar_check_one_copy dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(TARGET ${link})
        get_target_property(link_type ${link} TYPE)
        if(link_type STREQUAL "STATIC_LIBRARY")
          message(FATAL_ERROR "the shared library ${target} links the static library ${link}: its globals "
                              "would exist once per library that links it; make ${link} shared")
        endif()
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    ksar_check_one_copy(${subdir})
  endforeach()
endfunction()
