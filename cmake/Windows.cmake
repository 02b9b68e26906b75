# The Windows build: the library and the substitute host as DLLs, every
# program beside them, and the tests run under Wine when cross-built.

# Windows finds a program's DLLs in the program's own folder: every program,
# the tests' too, is built into the folder of the DLLs.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(PLMCOPY_WINE wine NO_CMAKE_FIND_ROOT_PATH)
  if(PLMCOPY_WINE)
    # The tests run under Wine, in a prefix of the build's own, made on
    # first use. gtest_discover_tests and ctest prepend the emulator to each
    # program's command line.
    set(CMAKE_CROSSCOMPILING_EMULATOR
      ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${PROJECT_BINARY_DIR}/wine)
  endif()
endif()
