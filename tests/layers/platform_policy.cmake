# SPDX-License-Identifier: GPL-3.0-or-later
# The platform layer is given the program's choices and never reads them: no file of it (its
# tests apart, which play the application) includes res/program_settings.h.
#   cmake -DPLATFORM=src/platform -P platform_policy.cmake
file(GLOB_RECURSE sources ${PLATFORM}/*.h ${PLATFORM}/*.cpp)
set(readers "")
foreach(source IN LISTS sources)
  if(source MATCHES "_test\\.(h|cpp)$")
    continue()
  endif()
  file(STRINGS ${source} hits REGEX "#include \"res/program_settings.h\"")
  if(hits)
    list(APPEND readers ${source})
  endif()
endforeach()
if(readers)
  list(JOIN readers "\n  " listed)
  message(FATAL_ERROR "the platform reads the program's choices in:\n  ${listed}")
endif()
