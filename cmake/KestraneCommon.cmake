# SPDX-License-Identifier: GPL-3.0-or-later
# The settings every part of the tree builds with, shared by the whole tree (CMakeLists.txt) and by
# the solvers configured on their own (`cmake -S solvers`).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# Every program lands in the build folder itself, beside the read-me files.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(KESTRANE_TESTS "Build the tests (needs GoogleTest)" ON)
option(KESTRANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# `make test` sets KESTRANE_WERROR, so a new warning fails the tests rather than scrolling past.
option(KESTRANE_WERROR "Treat compiler warnings as errors" OFF)

if(KESTRANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/KestraneLayers.cmake)

if(KESTRANE_TESTS)
  enable_testing()
  include(${CMAKE_CURRENT_LIST_DIR}/KestraneTesting.cmake)
endif()
