target_sources(PLMCopyModelRLKNavObjects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OnExpandStatusChange.cpp)
