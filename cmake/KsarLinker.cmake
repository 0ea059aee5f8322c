# LLVM's linker where the compiler can use it: it links the sanitizer build's large test programs in
# about a third of the default linker's time. KSAR_LLD=OFF links with the default linker.
option(KSAR_LLD "Link with lld when it is installed" ON)
if(KSAR_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld KSAR_HAVE_LLD)
  if(KSAR_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
