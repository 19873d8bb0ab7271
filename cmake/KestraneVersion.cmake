# SPDX-License-Identifier: GPL-3.0-or-later
# The version of the version resource ("1, 0, 0, 1" in the resource tables), as 1.0.0.1: the
# project, the package and --version all take it from there.
file(GLOB_RECURSE _kestrane_res_sources ${CMAKE_CURRENT_LIST_DIR}/../res/*.cpp)
set(KESTRANE_RESOURCE_VERSION "")
foreach(_file IN LISTS _kestrane_res_sources)
  file(READ ${_file} _text)
  if(_text MATCHES "VersionInfo kVersion = {[ \n]*\"([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\"")
    set(KESTRANE_RESOURCE_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
    break()
  endif()
endforeach()
if(NOT KESTRANE_RESOURCE_VERSION)
  message(FATAL_ERROR "no version resource (VersionInfo kVersion) found under res/")
endif()
