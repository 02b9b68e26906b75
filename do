#!/bin/sh
# Entry point of the project on a fresh machine.
#
#   ./do demo     build the simulator and play its demo on the built-in sample
#   ./do test     build under the dev preset and run every test
#   ./do asan     the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./do windows  the Windows DLLs, cross-built with MinGW-w64, and the tests under Wine
#   ./do deps     install the Debian packages that the build needs
#
# PLMCOPY_JOBS sets how many jobs build and test at once (default: every core).
set -eu
cd "$(dirname "$0")"

PACKAGES="cmake ninja-build g++ googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libedit-dev pkg-config valgrind clang libclang-rt-14-dev clang-format clang-tidy python3 libocct-data-exchange-dev zlib1g-dev qt6-base-dev fonts-dejavu-core"

# The Windows build's own: the cross compiler, Wine to run the tests, and the
# sources and headers that the cross build compiles.
WINDOWS_PACKAGES="cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest nlohmann-json3-dev"

# Installs those of the named packages that are missing.
install_packages() {
  missing=""
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing="$missing $package"
  done
  [ -z "$missing" ] && return 0
  echo "installing:$missing" >&2
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "missing Debian packages:$missing (install them as root)" >&2
    exit 1
  fi
}

deps() { install_packages $PACKAGES; }

jobs() { echo "${PLMCOPY_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

usage() {
  cat <<'USAGE'
Entry point of the project on a fresh machine.

  ./do demo     build the simulator and play its demo on the built-in sample
  ./do test     build under the dev preset and run every test
  ./do asan     the tests under AddressSanitizer and UndefinedBehaviorSanitizer
  ./do windows  the Windows DLLs, cross-built with MinGW-w64, and the tests under Wine
  ./do deps     install the Debian packages that the build needs
USAGE
}

case "${1:-}" in
  deps) deps ;;
  demo)
    deps
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target plmcopy-sim -j "$(jobs)" >/dev/null
    exec ./build/dev/bin/plmcopy-sim --demo
    ;;
  test)
    deps
    cmake --preset dev
    cmake --build --preset dev -j "$(jobs)"
    ctest --preset dev -j "$(jobs)"
    ;;
  asan)
    deps
    cmake --preset asan
    cmake --build --preset asan -j "$(jobs)"
    ctest --preset asan -j "$(jobs)"
    ;;
  windows)
    install_packages $WINDOWS_PACKAGES
    cmake --preset win64
    cmake --build --preset win64 -j "$(jobs)"
    ctest --preset win64 -j "$(jobs)"
    ;;
  *)
    usage
    exit 2
    ;;
esac
