# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a quick kestrane_<version>_<arch>.deb with CPack, from the install rules (the
# Debian source package in debian/ and `make deb` are the way to the archive). The version
# is the version resource's; Depends is computed from the binaries, plus the Japanese font the
# window uses, the opener of the read-me files and Qt's own translations.
set(KESTRANE_MAINTAINER "Kestrane developers <maintainers@kestrane.org>" CACHE STRING
    "The package's maintainer, as Debian writes it")

# Debian's documentation files, from the source package's own: the copyright and the changelog,
# compressed. The source package (debian/, `make deb`) leaves them to debhelper.
option(KESTRANE_INSTALL_PACKAGE_DOCS "Install the copyright and changelog into share/doc" ON)
if(KESTRANE_INSTALL_PACKAGE_DOCS)
  set(KESTRANE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/kestrane)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog
    VERBATIM)
  add_custom_target(package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${KESTRANE_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrane developers")
set(CPACK_PACKAGE_CONTACT ${KESTRANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front end and visualiser of QoS-routing experiments")
set(CPACK_PACKAGE_HOMEPAGE_URL ${KESTRANE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kestrane describes a route-search problem in a dialog: a network generated
from a node count and a link count, or a graph file; the operator that
combines the links' QoS values along a path (path length, reliability, loss
count, loss degree); the range of the values; and whether to maximise or to
minimise. It starts a solver, places the network's nodes in its window and
animates packets hop by hop along the computed routes.
.
The reference solvers are included, with the shell commands kestrane-qos and
kestrane-search. The interface is Japanese, or English with --lang en; a
script mode runs whole experiments without a window.")
include(CPack)
