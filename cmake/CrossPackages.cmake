# Packages of a cross build that Debian ships for the build machine only,
# made for the target without the build machine's include folders: the
# headers of nlohmann-json copied into the build folder, and GoogleTest
# built from its sources with the cross compiler. Each gets a package
# configuration of the build's own, so that find_package finds it as it
# finds the installed package in a native build.
set(cross_packages ${PROJECT_BINARY_DIR}/cross)

find_path(PLMCOPY_NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp
  PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(PLMCOPY_NLOHMANN_JSON_INCLUDE_DIR)
  file(COPY ${PLMCOPY_NLOHMANN_JSON_INCLUDE_DIR}/nlohmann DESTINATION ${cross_packages}/include)
  file(GLOB_RECURSE version_headers ${cross_packages}/include/nlohmann/*.hpp)
  set(version "")
  foreach(part MAJOR MINOR PATCH)
    foreach(header IN LISTS version_headers)
      file(STRINGS ${header} line REGEX "#define NLOHMANN_JSON_VERSION_${part} [0-9]+" LIMIT_COUNT 1)
      if(line)
        string(REGEX REPLACE ".*_${part} ([0-9]+).*" "\\1" number "${line}")
        list(APPEND version ${number})
        break()
      endif()
    endforeach()
  endforeach()
  list(JOIN version "." version)
  set(config ${cross_packages}/nlohmann_json)
  file(WRITE ${config}/nlohmann_jsonConfig.cmake
    "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
    "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
    "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
    "    INTERFACE_INCLUDE_DIRECTORIES ${cross_packages}/include)\n"
    "endif()\n")
  include(CMakePackageConfigHelpers)
  write_basic_package_version_file(${config}/nlohmann_jsonConfigVersion.cmake
    VERSION ${version} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
  set(nlohmann_json_DIR ${config} CACHE PATH "nlohmann-json's headers for the cross build")
endif()

if(PLMCOPY_BUILD_TESTS)
  set(PLMCOPY_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest's sources (Debian's googletest package), built with the cross compiler")
  set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is not installed with the project" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "GoogleMock with GoogleTest" FORCE)
  add_subdirectory(${PLMCOPY_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
  file(WRITE ${cross_packages}/GTest/GTestConfig.cmake
    "# Its targets are made from its sources by cmake/CrossPackages.cmake.\n")
  set(GTest_DIR ${cross_packages}/GTest CACHE PATH "GoogleTest of the cross build")
endif()
