# The protections of a hardened Debian build, as the INTERFACE library
# compact_stars_hardening: the programs' libraries link it, and with them
# every program, test and benchmark that links those; the test helpers link
# it too. Debian 12's dpkg-buildflags with hardening=+all gives the stack
# protector, fortified calls, relro and immediate binding, and its GCC makes
# position-independent executables by default; the stack-clash probes and
# the CET marks go beyond it.
#   -fstack-protector-strong   a canary checked on return from each function
#                              with a local array or a local whose address
#                              is taken
#   -fstack-clash-protection   large stack allocations probed page by page
#   -fcf-protection            indirect branch targets marked (Intel CET)
#   -D_FORTIFY_SOURCE=2        glibc's checked string and memory functions;
#                              optimised builds only, since the checks need
#                              the optimiser's object sizes
#   -Wl,-z,relro,-z,now        relocations resolved at load time, then the
#                              tables holding them made read-only
#   position-independent executables, so that the loader can place them at
#                              random
# None of them touches floating point. A flag that the compiler, the linker
# or the target does not take (-fcf-protection beyond x86, -z relro on
# Windows) is left out here, at configure time.
#
# A protection that the builder's own flags already give (CXXFLAGS and
# LDFLAGS, which a Debian package build takes from dpkg-buildflags) is not
# given again: no flag twice, and the builder's _FORTIFY_SOURCE level holds.
# Debian 13's dpkg-buildflags gives them all; Debian 12's lacks the
# stack-clash probes and the CET marks, which this module then adds.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

add_library(compact_stars_hardening INTERFACE)
option(COMPACT_STARS_HARDENING "Build with the protections of a hardened Debian build" ON)
if(NOT COMPACT_STARS_HARDENING)
  return()
endif()

# Windows probes the stack itself, a page at a time, in every frame larger
# than a page; there mingw-w64's GCC 12 fails with an internal error on
# -fstack-clash-protection.
set(candidate_flags -fstack-protector-strong -fcf-protection)
if(NOT WIN32)
  list(APPEND candidate_flags -fstack-clash-protection)
endif()

# Given to the link too, as Debian's builds do, so that the compiler driver
# links the stack protector's library on a target whose C library lacks it.
separate_arguments(builder_compile_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
set(hardening_flags)
foreach(flag ${candidate_flags})
  set(given_by_builder ${builder_compile_flags})
  list(FILTER given_by_builder INCLUDE REGEX "^${flag}(=.*)?$")
  if(given_by_builder)
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "COMPACT_STARS_HAS${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    list(APPEND hardening_flags ${flag})
  endif()
endforeach()
target_compile_options(compact_stars_hardening INTERFACE ${hardening_flags})
target_link_options(compact_stars_hardening INTERFACE ${hardening_flags})

# A compiler may define _FORTIFY_SOURCE itself, at another level: it is
# undefined first. A fortified call must also link, with the flags above.
set(fortify -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
string(JOIN " " CMAKE_REQUIRED_FLAGS -O2 ${fortify} ${hardening_flags})
check_cxx_source_compiles(
  "#include <cstring>
int main(int argc, char** argv) {
  char name[8];
  std::strcpy(name, argc > 1 ? argv[1] : \"\");
  return name[0];
}"
  COMPACT_STARS_HAS_FORTIFY_SOURCE)
unset(CMAKE_REQUIRED_FLAGS)
if(COMPACT_STARS_HAS_FORTIFY_SOURCE AND NOT CMAKE_CXX_FLAGS MATCHES "-D_FORTIFY_SOURCE=")
  target_compile_options(compact_stars_hardening
                         INTERFACE "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${fortify}>")
endif()

check_linker_flag(CXX "LINKER:-z,relro,-z,now" COMPACT_STARS_HAS_BIND_NOW)
if(COMPACT_STARS_HAS_BIND_NOW AND NOT (CMAKE_EXE_LINKER_FLAGS MATCHES "-z,relro"
                                       AND CMAKE_EXE_LINKER_FLAGS MATCHES "-z,now"))
  target_link_options(compact_stars_hardening INTERFACE "LINKER:-z,relro,-z,now")
endif()

check_pie_supported(LANGUAGES CXX)
if(CMAKE_CXX_LINK_PIE_SUPPORTED)
  set_target_properties(compact_stars_hardening PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
endif()
