# SPDX-License-Identifier: GPL-3.0-or-later
# The features' folders include one another downwards only, so no two of them need each other:
# each folder has a rank and may include only folders of a lower one. A new folder gets a rank
# here. Their tests apart, which may set up any feature.
#   cmake -DFEATURES=src/features -P feature_folders.cmake
set(ranks
  common:0
  reading:1
  answers:2 figures:2 import:2 pace:2 route_check:2 trace:2
  exports:3 experiment:3
)
foreach(entry IN LISTS ranks)
  string(REPLACE ":" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 rank)
  set(rank_${name} ${rank})
endforeach()
file(GLOB folders LIST_DIRECTORIES true ${FEATURES}/*)
set(faults "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(from ${folder} NAME)
  if(NOT DEFINED rank_${from})
    list(APPEND faults "features/${from} has no rank in feature_folders.cmake")
    continue()
  endif()
  file(GLOB sources ${folder}/*.h ${folder}/*.cpp)
  foreach(source IN LISTS sources)
    if(source MATCHES "_test\\.(h|cpp)$" OR source MATCHES "test_fixture\\.h$")
      continue()
    endif()
    file(STRINGS ${source} lines REGEX "#include \"features/[a-z_]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ".*\"features/([a-z_]+)/.*" "\\1" to "${line}")
      if(to STREQUAL from)
        continue()
      endif()
      if(NOT DEFINED rank_${to} OR NOT rank_${to} LESS rank_${from})
        get_filename_component(file ${source} NAME)
        list(APPEND faults "features/${from}/${file} includes features/${to}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "a feature folder includes one beside or above it:\n  ${listed}")
endif()
