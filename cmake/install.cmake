# Installing the two programs, their manual pages, the licence and the
# changelog, and packaging them as a Debian package. The package's name and
# version are the project's; its dependencies are computed from the binaries
# by dpkg-shlibdeps.
include(GNUInstallDirs)

string(REPLACE "_" "-" PACKAGE_NAME ${PROJECT_NAME})

install(TARGETS korvane miretta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# A stripped install (cmake --install --strip, and the package) also drops the
# .comment section, as Debian's dh_strip does: each object linked in, the C
# library's start files among them, writes there the compiler that built it.
if(CMAKE_OBJCOPY)
  foreach(program korvane miretta)
    install(
      CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
  endforeach()
endif()

# Debian installs manual pages and the changelog compressed with gzip at its
# highest level, with no file name or time stamp in the header (-n) so that
# every build packs the same bytes. They are compressed when they are
# installed or packaged (cpack installs too), not by every configure.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(compact_stars_install_compressed file destination)
  install(CODE "execute_process(COMMAND \"${GZIP_PROGRAM}\" -9nkf \"${file}\"
                                COMMAND_ERROR_IS_FATAL ANY)")
  install(FILES ${file}.gz DESTINATION ${destination})
endfunction()

# The manual pages carry the package's name and version.
foreach(program korvane miretta)
  configure_file(${PROJECT_SOURCE_DIR}/man/${program}.1.in ${CMAKE_BINARY_DIR}/man/${program}.1
                 @ONLY)
  compact_stars_install_compressed(${CMAKE_BINARY_DIR}/man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The licence in Debian's machine-readable copyright format, and the
# changelog, where Debian looks for them.
set(PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${PACKAGE_DOC_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/doc/changelog COPYONLY)
compact_stars_install_compressed(${CMAKE_BINARY_DIR}/doc/changelog ${PACKAGE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_CONTACT "Compact-star sequences developers <developers@compact-stars.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "sequences of relativistic and Newtonian degenerate-star models")
# The extended description, wrapped below 80 columns as Debian's policy asks.
set(CPACK_PACKAGE_DESCRIPTION
    "korvane computes general-relativistic (Tolman-Oppenheimer-Volkoff)
equilibrium models of stars of a degenerate ideal Fermi gas; miretta
computes Newtonian white-dwarf models. Each writes its table to the
current directory.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_date.cmake)
set(CPACK_COMPACT_STARS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
