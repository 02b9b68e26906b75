# The targets that are installed are built where the install puts them,
# relative to each other: programs in BINDIR, libraries and modules in LIBDIR
# of the build tree. Their run paths are then the installed ones in the
# build tree as well ($ORIGIN-relative), and CMake has no run path to
# rewrite at install. A run path that is rewritten at install is padded
# in the build tree with empty entries, and the loader reads an empty entry
# as the current folder: a library planted there would be loaded.
set(PLMCOPY_BUILD_BINDIR ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(PLMCOPY_BUILD_LIBDIR ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR})

# plmcopy_installed_layout(TARGET [RUNPATH path...])
function(plmcopy_installed_layout target)
  cmake_parse_arguments(PARSE_ARGV 1 layout "" "" "RUNPATH")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PLMCOPY_BUILD_BINDIR}
    LIBRARY_OUTPUT_DIRECTORY ${PLMCOPY_BUILD_LIBDIR}
    ARCHIVE_OUTPUT_DIRECTORY ${PLMCOPY_BUILD_LIBDIR}
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${layout_RUNPATH}")
endfunction()
