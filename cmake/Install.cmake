# Installs the library with the host contract and the substitute host, and a
# CMake package: find_package(PLMCopyModelRLKNav) gives the imported target
# PLMCopyModelRLKNav::PLMCopyModelRLKNav.
include(CMakePackageConfigHelpers)

install(TARGETS PLMCopyModelRLKNav QUVHost
  EXPORT PLMCopyModelRLKNavTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/PLMCopyModelRLKNav
  FILES_MATCHING PATTERN "*.h")
install(DIRECTORY host/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/QUVHost
  FILES_MATCHING PATTERN "*.h")
install(DIRECTORY sim/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/QUVHost/sim
  FILES_MATCHING PATTERN "*.h" PATTERN "*.def")

install(EXPORT PLMCopyModelRLKNavTargets
  NAMESPACE PLMCopyModelRLKNav::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/PLMCopyModelRLKNav)

configure_package_config_file(cmake/PLMCopyModelRLKNavConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/PLMCopyModelRLKNavConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/PLMCopyModelRLKNav)
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/PLMCopyModelRLKNavConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/PLMCopyModelRLKNavConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/PLMCopyModelRLKNavConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/PLMCopyModelRLKNav)
