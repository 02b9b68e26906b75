# Installs the build tree into a fresh prefix, then configures, builds and
# runs the consumer example against that prefix alone, with the compiler and
# flags of the build tree (so that a sanitizer build links its runtime).
#
#   cmake -DBUILD_DIR=... -DCONSUMER_SOURCE=... -DWORK_DIR=... -DGENERATOR=...
#         -DBUILD_TYPE=... -DCXX_COMPILER=... -DCXX_FLAGS=...
#         -DEXE_LINKER_FLAGS=... -DSHARED_LINKER_FLAGS=... [-DSIMULATOR=ON]
#         [-DREADELF=readelf] [-DWINDOWS=ON] [-DOBJDUMP=...]
#         [-DTOOLCHAIN_FILE=... -DEMULATOR=...]
#         -P ConsumerBuild.cmake
#
# With SIMULATOR, the installed plmcopy-sim must run from the prefix too.
# With READELF, the installed files' run paths are checked (RunPaths.cmake).
# WINDOWS names programs PROGRAM.exe; with OBJDUMP, the installed files'
# imports are checked (ImportedLibraries.cmake). A cross build gives its
# toolchain file and the emulator that runs its programs.
foreach(variable BUILD_DIR CONSUMER_SOURCE WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})

function(run step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${step} failed: ${result}")
  endif()
endfunction()

run(install ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(header
    include/PLMCopyModelRLKNav/QUVPLMCopyRLKNavManager.h
    include/QUVHost/QUVBaseUnknown.h
    include/QUVHost/sim/Host.h)
  if(NOT EXISTS ${prefix}/${header})
    message(FATAL_ERROR "not installed: ${header}")
  endif()
endforeach()
if(READELF)
  # Not through run(): its arguments would split the list of folders.
  execute_process(COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF}
    "-DFOLDERS=${prefix}/bin;${prefix}/lib" -P ${CMAKE_CURRENT_LIST_DIR}/RunPaths.cmake
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run-paths failed: ${result}")
  endif()
endif()

if(OBJDUMP)
  execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${OBJDUMP}
    "-DOURS=QUVHost.dll;PLMCopyModelRLKNav.dll" -DFOLDERS=${prefix}/bin
    -P ${CMAKE_CURRENT_LIST_DIR}/ImportedLibraries.cmake
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "imported-libraries failed: ${result}")
  endif()
endif()

# A cross build finds its packages in its sysroot alone: the package is
# named by its folder.
set(cross_arguments "")
if(TOOLCHAIN_FILE)
  set(cross_arguments -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
    -DPLMCopyModelRLKNav_DIR=${prefix}/lib/cmake/PLMCopyModelRLKNav)
endif()
set(suffix "")
set(nowhere /dev/null)
if(WINDOWS)
  set(suffix .exe)
  set(nowhere NUL)
endif()

run(configure ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${build} -G ${GENERATOR}
  ${cross_arguments}
  -DCMAKE_PREFIX_PATH=${prefix}
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}"
  "-DCMAKE_SHARED_LINKER_FLAGS=${SHARED_LINKER_FLAGS}")
run(build ${CMAKE_COMMAND} --build ${build})
run(consumer ${EMULATOR} ${build}/consumer${suffix})

if(SIMULATOR)
  set(simulator ${prefix}/bin/plmcopy-sim${suffix})
  if(NOT EXISTS ${simulator})
    message(FATAL_ERROR "not installed: bin/plmcopy-sim${suffix}")
  endif()
  file(WRITE ${WORK_DIR}/run.script "expand CargoBike\ntree\n")
  execute_process(COMMAND ${EMULATOR} ${simulator} --script ${WORK_DIR}/run.script
    --trace ${nowhere}
    RESULT_VARIABLE result OUTPUT_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output MATCHES "changed: \\+6 pairs")
    message(FATAL_ERROR "the installed plmcopy-sim did not run (${result}):\n${output}")
  endif()
endif()
