# SPDX-License-Identifier: GPL-3.0-or-later
# How the build keeps the layers apart: each library shows its headers under its own folder's
# name and nothing beside them, the libraries said to be free of Qt are checked to link none, and
# every target of ours builds with the same warnings.

# The warnings every target of ours builds with, as a target to link privately (never publicly:
# a consumer chooses its own). Sanitizer flags stay global: every object must carry them.
add_library(kestrane_warnings INTERFACE)
target_compile_options(kestrane_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${KESTRANE_WERROR}>:-Werror>
  # clang counts sign changes as conversions, which gcc (the tree's compiler) does not.
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)

# Puts `dir` on the public include path of `target` as `name/…` and nothing beside it: a folder of
# the build tree that holds one link, `name` -> `dir`. A target then reaches the headers of the
# libraries it links, each by its folder, and an include of a layer it does not link (the
# repository root is on no path) fails to compile.
function(kestrane_public_headers target name dir)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  # A link left by an earlier layout, above the one wanted or to another folder, goes first
  # (file(REMOVE) takes the link, never what it points to).
  set(path ${root})
  string(REPLACE "/" ";" steps "${name}")
  foreach(step IN LISTS steps)
    set(path ${path}/${step})
    if(IS_SYMLINK ${path})
      file(READ_SYMLINK ${path} target_dir)
      if(NOT path STREQUAL "${root}/${name}" OR NOT target_dir STREQUAL dir)
        file(REMOVE ${path})
      endif()
    endif()
  endforeach()
  get_filename_component(parent ${root}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${name})
    file(CREATE_LINK ${dir} ${root}/${name} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()

# Every library and program that `target` links, directly or through others, into `out`.
function(kestrane_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo item)
    # $<LINK_ONLY:x> and other generator expressions around a name still name x.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR item MATCHES "^\\$<")
      continue()
    endif()
    list(APPEND seen ${item})
    if(TARGET ${item})
      get_target_property(kind ${item} TYPE)
      get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
      if(links)
        list(APPEND todo ${links})
      endif()
      if(NOT kind STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${item} LINK_LIBRARIES)
        if(links)
          list(APPEND todo ${links})
        endif()
      endif()
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when one of `targets` links Qt, directly or through another library.
function(kestrane_assert_qt_free)
  foreach(target IN LISTS ARGN)
    kestrane_link_closure(${target} closure)
    foreach(item IN LISTS closure)
      if(item MATCHES "^Qt[0-9]*::" OR item MATCHES "(^|/)libQt[0-9]")
        message(FATAL_ERROR "${target} is meant to need no Qt, but it links ${item}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Fails the configuration when a library or program defined under `dir` builds without the
# tree's warnings.
function(kestrane_assert_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(kind ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(kind MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT imported)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT "kestrane_warnings" IN_LIST links AND NOT "$<LINK_ONLY:kestrane_warnings>" IN_LIST links
         AND NOT target MATCHES "_resources_[0-9]+$|_autogen")
        message(FATAL_ERROR "${target} (in ${dir}) does not link kestrane_warnings")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    kestrane_assert_warnings(${sub})
  endforeach()
endfunction()
