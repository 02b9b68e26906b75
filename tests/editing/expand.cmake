# Tests of the expand side: filter, marking, expand handler.

# The filter is library-internal: reached through the internal archive.
add_executable(test_expand_filter
  ${CMAKE_CURRENT_LIST_DIR}/FilterTest.cpp)
target_link_libraries(test_expand_filter PRIVATE
  plmcopy_test_support PLMCopyModelRLKNavInternal GTest::gmock_main plmcopy_warnings)
gtest_discover_tests(test_expand_filter DISCOVERY_TIMEOUT 60)

