# With KSAR_TIMING_LOG set in the environment when the tree is configured (scripts/ci-timing does), every
# compile and link is run under GNU time, which appends "<compile|link> <wall s> <user s> <sys s>
# <command>" to that file. Included after the compiler launcher is chosen.
if(DEFINED ENV{KSAR_TIMING_LOG})
  find_program(KSAR_GNU_TIME time PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  foreach(lang C CXX)
    set(CMAKE_${lang}_COMPILER_LAUNCHER ${KSAR_GNU_TIME} -a -o "$ENV{KSAR_TIMING_LOG}"
        -f "compile %e %U %S %C" ${CMAKE_${lang}_COMPILER_LAUNCHER})
    set(CMAKE_${lang}_LINKER_LAUNCHER ${KSAR_GNU_TIME} -a -o "$ENV{KSAR_TIMING_LOG}" -f "link %e %U %S %C")
  endforeach()
endif()
