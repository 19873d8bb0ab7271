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
install(FILES ${CMAKE_SOURCE_DIR}/res/readme_route.txt ${CMAKE_SOURCE_DIR}/res/readmes.txt
        DESTINATION ${KESTRANE_INSTALL_DATADIR})
