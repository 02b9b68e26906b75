#!/bin/sh
# Runs a Windows program under Wine, without a display, in the Wine prefix
# PREFIX, which it makes on first use:
#
#   cmake/wine-run.sh PREFIX PROGRAM.exe [ARGUMENT...]
#
# Wine's own messages stay off (WINEDEBUG=-all), so that a test's output is
# the program's alone; the prefix is made without the .NET and HTML engines,
# whose installers would wait for a user.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$(dirname "$prefix")"
# Programs start in parallel: one of them makes the prefix, the others wait.
(
  flock 9
  if [ ! -f "$prefix/.made" ]; then
    wineboot -i </dev/null >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.made"
  fi
) 9>"$prefix.lock"
# The Wine server and the prefix's own programs (services, devices) that a
# program starts outlive it for seconds, holding the standard streams that
# they inherited from it. The program writes into files instead, shown when
# it ends, so that whoever reads its output (ctest) sees the end at once.
output=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$output" "$output.err"' EXIT
status=0
wine "$@" >"$output" 2>"$output.err" || status=$?
cat "$output"
cat "$output.err" >&2
exit "$status"
