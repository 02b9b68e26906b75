# Configures and builds the library alone, as an integrator does against the
# real host (PLMCOPY_LIBRARY_ONLY): the host contract's headers and the
# host's library, here the substitute host's, and nothing else of the
# project. Then the library's file must be there.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX_COMPILER=...
#         [-DCXX_FLAGS=... -DSHARED_LINKER_FLAGS=...] -DHOST_LIBRARY=...
#         -DLIBRARY_NAME=... [-DTOOLCHAIN_FILE=...]
#         -P LibraryAlone.cmake
foreach(variable SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER HOST_LIBRARY LIBRARY_NAME)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

set(toolchain "")
if(TOOLCHAIN_FILE)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
  ${toolchain} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DPLMCOPY_WERROR=ON
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${SHARED_LINKER_FLAGS}"
  -DPLMCOPY_LIBRARY_ONLY=ON -DPLMCOPY_HOST_LIBRARIES=${HOST_LIBRARY}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configure failed: ${result}\n${output}")
endif()
# Nothing but the library: no substitute host, program or test is made.
foreach(folder sim structure tools tests)
  if(EXISTS ${WORK_DIR}/${folder})
    message(FATAL_ERROR "the library alone configured ${folder}/ too")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} --target PLMCopyModelRLKNav
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "build failed: ${result}\n${output}")
endif()
file(GLOB_RECURSE built ${WORK_DIR}/${LIBRARY_NAME})
if(NOT built)
  message(FATAL_ERROR "no ${LIBRARY_NAME} built in ${WORK_DIR}")
endif()
message(STATUS "built alone: ${built}")
