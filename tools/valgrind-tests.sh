#!/bin/bash
# Runs every GoogleTest program of a build, the Qt Test programs of the
# window (label "qt", on the offscreen platform), and the soak for a short
# count, under valgrind memcheck; fails on any memory error and on definite
# or indirect leaks. tools/valgrind-qt.supp names the allocations kept until
# the process ends: Qt's thread pool, and a module loaded with dlopen.
#
#   tools/valgrind-tests.sh [build dir, default build/dev] [soak scenarios, default 60]
#
# Death tests: each runs in a child that re-executes the test program
# (--gtest_death_test_style=threadsafe), and --trace-children=no leaves that
# child outside valgrind. The child is meant to die, which memcheck would
# report as leaks of an abandoned process, and valgrind's own output would
# fall into the text that the death test matches. The parent, which checks
# how the child died, runs under valgrind like every other test.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
soak_scenarios="${2:-60}"
jobs="${PLMCOPY_JOBS:-$(nproc 2>/dev/null || echo 2)}"
logs="$build/valgrind"
rm -rf "$logs" && mkdir -p "$logs"

# The programs behind the discovered tests: the first word of each command
# that carries a --gtest_filter.
mapfile -t programs < <(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
seen = []
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or []
    if any(arg.startswith("--gtest_filter") for arg in command) and command[0] not in seen:
        seen.append(command[0])
print("\n".join(seen))')
# The Qt Test programs: the command of each test labelled "qt".
mapfile -t qt_programs < <(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    labels = [p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"]
    if any("qt" in value for value in labels):
        print(test["command"][0])')
export QT_QPA_PLATFORM=offscreen
[ "${#programs[@]}" -gt 0 ] || { echo "valgrind: no test program found in $build" >&2; exit 1; }

run() {
  local name="$1"; shift
  if valgrind --quiet --error-exitcode=1 --leak-check=full \
      --errors-for-leak-kinds=definite,indirect --show-leak-kinds=definite,indirect \
      --trace-children=no --suppressions=tools/valgrind-qt.supp \
      --log-file="$logs/$name.log" "$@" >"$logs/$name.out" 2>&1; then
    echo "valgrind: $name clean"
  else
    echo "valgrind: $name FAILED" >&2
    tail -n 40 "$logs/$name.out" "$logs/$name.log" >&2
    return 1
  fi
}
export -f run
export logs

{
  for program in "${programs[@]}"; do
    printf '%s\0%s\0%s\0' "$(basename "$program")" "$program" --gtest_death_test_style=threadsafe
  done
  for program in "${qt_programs[@]}"; do
    printf '%s\0%s\0%s\0' "$(basename "$program")" "$program" -silent
  done
  printf '%s\0%s\0%s\0' soak "$build/tests/soak/plmcopy-soak" "--scenarios=$soak_scenarios"
} | xargs -0 -n 3 -P "$jobs" bash -c 'run "$@"' _
