# Install rules: the program in bin/ with its shared libraries in lib/ (found through the run path
# $ORIGIN/../lib), the resource tree the build makes in share/ksar, and the desktop entry, the MIME
# types and the icons. Included from the top level after every target is defined.

# The shared libraries of the program: every SHARED target outside the tests, fuzz targets and benchmarks.
function(ksar_collect_shared_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    if(NOT subdir MATCHES "/(tests|TestSupport|fuzz|bench)$")
      ksar_collect_shared_libraries(${subdir} below)
      list(APPEND found ${below})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

ksar_collect_shared_libraries(${CMAKE_SOURCE_DIR} ksar_shared_libraries)
set_target_properties(${ksar_shared_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(Ksar KsarWriteOutputs PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
# The analysis engine's program lives three folders below the prefix, beside its configuration.
set_target_properties(sxr PROPERTIES INSTALL_RPATH "$ORIGIN/../../../lib")

install(TARGETS Ksar KsarWriteOutputs RUNTIME DESTINATION bin)
install(TARGETS ${ksar_shared_libraries} LIBRARY DESTINATION lib)
install(TARGETS sxr RUNTIME DESTINATION share/ksar/davor)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/ksar/ DESTINATION share/ksar USE_SOURCE_PERMISSIONS
        REGEX "/davor/sxr$" EXCLUDE)

set(ksar_desktop_dir ${CMAKE_SOURCE_DIR}/data/desktop)
install(FILES ${ksar_desktop_dir}/ksar.desktop DESTINATION share/applications)
install(FILES ${ksar_desktop_dir}/ksar.xml DESTINATION share/mime/packages)
install(FILES ${ksar_desktop_dir}/icons/ksar.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${ksar_desktop_dir}/icons/application-x-ksar-project.svg
        DESTINATION share/icons/hicolor/scalable/mimetypes)

# The install rules' test: an install into a temporary prefix, checked with the desktop's own tools.
if(KSAR_TESTS)
  ksar_add_test(DesktopInstallTests SOURCES ${ksar_desktop_dir}/tests/DesktopInstallTests.cpp
                LIBS PlatformHost KsarTestSupport LABELS install)
  add_dependencies(DesktopInstallTests Ksar KsarWriteOutputs sxr ${ksar_shared_libraries})
  target_compile_definitions(DesktopInstallTests PRIVATE KSAR_BUILD_DIR="${CMAKE_BINARY_DIR}"
                                                         KSAR_CMAKE_COMMAND="${CMAKE_COMMAND}")
endif()
