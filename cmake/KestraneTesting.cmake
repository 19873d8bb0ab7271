# SPDX-License-Identifier: GPL-3.0-or-later
# kestrane_add_test(NAME name SOURCES ... LIBS ... [QT])
# One GoogleTest binary per folder. With QT the binary gets a main that sets up an
# offscreen QApplication and a private profile folder before the tests run.
find_package(GTest REQUIRED)
include(GoogleTest)

# The helpers that tests of several folders share (tests/japanese_text.h), as `tests/…`.
add_library(kestrane_test_support INTERFACE)
kestrane_public_headers(kestrane_test_support tests ${CMAKE_CURRENT_LIST_DIR}/../tests)

function(kestrane_add_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock kestrane_test_support
                        kestrane_warnings)
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE kestrane_test_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE
    KESTRANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KESTRANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
