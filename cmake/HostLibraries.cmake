# The library alone, as an integrator builds it against the real host: the
# host contract's headers and the host's own libraries (its import libraries
# on Windows) stand in the target QUVHost in place of the substitute host.
set(PLMCOPY_HOST_INCLUDE_DIR ${PROJECT_SOURCE_DIR}/host CACHE PATH
  "The host contract's headers: host/, or those of the host's SDK")
set(PLMCOPY_HOST_LIBRARIES "" CACHE STRING
  "The host's libraries that the library links (on Windows, their import libraries)")
if(NOT PLMCOPY_HOST_LIBRARIES)
  message(WARNING "PLMCOPY_HOST_LIBRARIES names none of the host's libraries: "
    "the library's link will miss the host's functions")
endif()
add_library(QUVHost INTERFACE)
target_include_directories(QUVHost INTERFACE ${PLMCOPY_HOST_INCLUDE_DIR})
target_link_libraries(QUVHost INTERFACE ${PLMCOPY_HOST_LIBRARIES})
