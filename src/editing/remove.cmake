target_sources(PLMCopyModelRLKNavObjects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OnKeepRemoveChange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoveStructure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Branch.cpp)
