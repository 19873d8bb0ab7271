# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing reaches the environment through a global, and the program keeps no mutable state in
# function statics or at namespace scope: whatever lives for the run belongs to an object the
# context owns. Immutable tables (static const, static constexpr) are fine.
#   cmake -DENV_ROOTS=a;b -DSTATE_ROOTS=src -P global_state.cmake
cmake_minimum_required(VERSION 3.25)
set(found "")
function(scan roots rule)
  foreach(root IN LISTS roots)
    file(GLOB_RECURSE sources ${root}/*.h ${root}/*.cpp)
    foreach(source IN LISTS sources)
      if(rule STREQUAL "state" AND source MATCHES "_test\\.(h|cpp)$")
        continue()
      endif()
      file(STRINGS ${source} lines REGEX "static|thread_local|Q_GLOBAL_STATIC|Env::|ScopedEnv")
      foreach(line IN LISTS lines)
        if(rule STREQUAL "env")
          if(line MATCHES "Env::(Current|Install)[ \t]*\\(|ScopedEnv")
            list(APPEND found "${source}: the environment as a global: ${line}")
          endif()
        elseif(line MATCHES "thread_local|Q_GLOBAL_STATIC")
          list(APPEND found "${source}: global state: ${line}")
        elseif(line MATCHES "^[ \t]*static[ \t]"
               AND NOT line MATCHES "^[ \t]*static[ \t]+(const|constexpr|inline[ \t]+constexpr)[ \t]"
               AND NOT line MATCHES "^[ \t]*static[ \t]+[^=(]*\\(")
          # A static that is neither const nor a function: state that outlives every run.
          list(APPEND found "${source}: mutable static: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(found "${found}" PARENT_SCOPE)
endfunction()
scan("${ENV_ROOTS}" env)
scan("${STATE_ROOTS}" state)
if(found)
  list(JOIN found "\n  " listed)
  message(FATAL_ERROR "global state came back:\n  ${listed}")
endif()
