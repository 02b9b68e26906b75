# Tests of branch removal.
add_executable(test_editing_remove
  ${CMAKE_CURRENT_LIST_DIR}/RemoveBranchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoveCastStatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IrregularChildrenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoveDeepTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoveListingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoveNotificationTest.cpp)
target_link_libraries(test_editing_remove PRIVATE
  plmcopy_test_support PLMCopyModelRLKNav GTest::gmock_main plmcopy_warnings)
gtest_discover_tests(test_editing_remove DISCOVERY_TIMEOUT 60)
