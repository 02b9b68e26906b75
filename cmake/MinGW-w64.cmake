# Cross toolchain of the Windows build: Debian's MinGW-w64 compilers for
# x86_64 with POSIX threads (std::thread and std::mutex of the C++ library).
#
#   cmake --preset win64        (or -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PLMCOPY_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PLMCOPY_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLMCOPY_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${PLMCOPY_MINGW_TARGET}-windres)

# Each DLL and program carries the C++ runtime (libstdc++, libgcc and
# winpthread) in itself, so that it runs on a Windows machine with nothing
# else. The modules still share one heap and one C library (the system's
# msvcrt.dll), so that memory and C streams pass between them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# Libraries, headers and packages come from the MinGW sysroot alone; only
# programs (the build's own tools) come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${PLMCOPY_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's package files only: the build machine's
# would add its own include folders to the cross build.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${PLMCOPY_MINGW_TARGET}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
