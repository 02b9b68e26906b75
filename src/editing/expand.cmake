target_sources(PLMCopyModelRLKNavObjects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AddStructure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DuplicationFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnExpandStatusChange.cpp)
