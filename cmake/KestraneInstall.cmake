# SPDX-License-Identifier: GPL-3.0-or-later
# The installed layout: the program in bin/, the solvers under their own names in
# libexec/kestrane/ with kestrane-qos and kestrane-search links in bin/, the read-me files in
# share/kestrane/. The program finds the solvers and read-me files relative to its own folder
# (KESTRANE_BIN_TO_LIBEXEC, KESTRANE_BIN_TO_DATA), so any prefix works.
install(TARGETS kestrane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET qos AND TARGET search)
  install(TARGETS qos search RUNTIME DESTINATION ${KESTRANE_INSTALL_LIBEXECDIR})
  foreach(solver qos search)
    set(link ${CMAKE_BINARY_DIR}/install-links/kestrane-${solver})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
    file(CREATE_LINK ${KESTRANE_BIN_TO_LIBEXEC}/${solver} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endforeach()
endif()
# kestrane-judge beside the solvers it judges, with its link in bin/.
if(TARGET kestrane-judge)
  install(TARGETS kestrane-judge RUNTIME DESTINATION ${KESTRANE_INSTALL_LIBEXECDIR})
  set(link ${CMAKE_BINARY_DIR}/install-links/kestrane-judge)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
  file(CREATE_LINK ${KESTRANE_BIN_TO_LIBEXEC}/kestrane-judge ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/res/readme_route.txt ${CMAKE_SOURCE_DIR}/res/readmes.txt
        DESTINATION ${KESTRANE_INSTALL_DATADIR})

# Desktop integration: the menu entry, the icons of the hicolor theme (drawn by
# res/tools/make_icons.py from the same source as icon 128) and the AppStream metainfo, whose
# screenshots are those of the README, published under the project's homepage.
set(KESTRANE_HOMEPAGE "https://kestrane.org" CACHE STRING "The project's homepage (AppStream, package)")
# The release date of the metainfo is the changelog's, so a rebuild gives the same file; the
# changelog's latest entry is the version resource's.
execute_process(COMMAND dpkg-parsechangelog -l ${CMAKE_SOURCE_DIR}/debian/changelog -S Timestamp
                COMMAND_ECHO NONE OUTPUT_VARIABLE _kestrane_release_time
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _kestrane_changelog_status)
execute_process(COMMAND dpkg-parsechangelog -l ${CMAKE_SOURCE_DIR}/debian/changelog -S Version
                OUTPUT_VARIABLE _kestrane_changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _kestrane_changelog_status EQUAL 0)
  message(FATAL_ERROR "debian/changelog cannot be read (dpkg-parsechangelog from dpkg-dev)")
endif()
if(NOT _kestrane_changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog's latest entry is ${_kestrane_changelog_version}, the "
                      "version resource ${PROJECT_VERSION}: add a changelog entry for it")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
set(_kestrane_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${_kestrane_release_time})
string(TIMESTAMP KESTRANE_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${_kestrane_saved_epoch}")
configure_file(${CMAKE_SOURCE_DIR}/res/desktop/${KESTRANE_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${KESTRANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/res/desktop/${KESTRANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${KESTRANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16x16 32x32 48x48 256x256 scalable)
  file(GLOB icon ${CMAKE_SOURCE_DIR}/res/icons/hicolor/${size}/apps/kestrane.*)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
