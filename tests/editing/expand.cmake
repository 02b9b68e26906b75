# Tests of the expand side: filter, marking, expand handler.

# The filter and the push's set are library-internal: reached through the
# internal archive.
add_executable(test_expand_filter
  ${CMAKE_CURRENT_LIST_DIR}/FilterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectSetTest.cpp)
target_link_libraries(test_expand_filter PRIVATE
  plmcopy_test_support PLMCopyModelRLKNavInternal GTest::gmock_main plmcopy_warnings)
gtest_discover_tests(test_expand_filter DISCOVERY_TIMEOUT 60)

# The walk and the handler, through tree notifications to the shared library.
add_executable(test_expand
  ${CMAKE_CURRENT_LIST_DIR}/StructureWalkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExpandHandlerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReentrantTest.cpp)
target_link_libraries(test_expand PRIVATE
  plmcopy_test_support PLMCopyModelRLKNav GTest::gmock_main plmcopy_warnings)
gtest_discover_tests(test_expand DISCOVERY_TIMEOUT 60)
