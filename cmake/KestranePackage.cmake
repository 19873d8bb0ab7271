# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: kestrane_<version>_<arch>.deb with CPack, from the install rules. The version
# is the version resource's; Depends is computed from the binaries, plus the Japanese font the
# window uses, the opener of the read-me files and Qt's own translations.
set(KESTRANE_MAINTAINER "Kestrane developers <maintainers@kestrane.org>" CACHE STRING
    "The package's maintainer, as Debian writes it")

# Debian's documentation files: the copyright and a native package's changelog, compressed.
set(KESTRANE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/kestrane)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -n -9 -c ${CMAKE_BINARY_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${KESTRANE_DOCDIR})
# Only where the solvers are linked statically (see solvers/), and then on purpose.
if(KESTRANE_CAN_LINK_STATIC AND KESTRANE_STATIC_SOLVERS AND NOT KESTRANE_SANITIZE)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kestrane)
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
