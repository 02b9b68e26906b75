#!/bin/bash
# The STEP reading figures of bench/README.md ("What the programs add"): for each
# file, the plain read (wc -l), our reader alone, the program's whole load
# (plmcopy-sim: the read, the assembly with its ids, the host's Load) and
# Open CASCADE's parse, each the median of RUNS runs: its wall time, its
# processor time (user and system) in brackets, and its peak resident memory
# (GNU time). On a shared machine the processor time moves less with the
# load than the wall time does.
#
#   bench/step_speed.sh BUILD DIR [RUNS]      BUILD: a release build folder;
#                                             DIR: what bench/make_step.py wrote
# Open CASCADE is run once a file, and not on files over 200 MB, where it
# needs many times the file's size in memory.
set -euo pipefail
build="$1" dir="$2" runs="${3:-5}"
quit="$(mktemp)" times="$(mktemp)"
echo quit >"$quit"
trap 'rm -f "$quit" "$times"' EXIT

# The median of RUNS runs by wall time: "SECONDS PEAK_KB CPU_SECONDS".
measure() {
  local count="$1"
  shift
  for _ in $(seq "$count"); do
    /usr/bin/time -f "%e %M %U %S" -o "$times" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$times"
  done | sort -n | awk '{ line[NR] = $0 } END { print line[int((NR + 1) / 2)] }'
}

printf '%-26s %8s | %-21s | %-21s | %-21s | %-21s\n' file MB "wc -l" "our reader" "program load" "Open CASCADE"
for file in "$dir"/*.stp; do
  mb=$(( $(stat -L -c %s "$file") / 1000000 ))
  wc=$(measure "$runs" wc -l "$file")
  ours=$(measure "$runs" "$build/bench/step_read" ours "$file")
  load=$(measure "$runs" "$build/bin/plmcopy-sim" --quiet --structure "$file" --script "$quit" --trace /dev/null)
  occt="-"
  if [ "$mb" -le 200 ]; then occt=$(measure 1 "$build/bench/step_read_occt" occt "$file"); fi
  show() { [ "$1" = "-" ] && echo "-" || awk '{ printf "%.2f (%.2f) s %4d MB", $1, $3 + $4, $2 / 1024 }' <<<"$1"; }
  printf '%-26s %8s | %-21s | %-21s | %-21s | %-21s\n' "$(basename "$file")" "$mb" \
    "$(show "$wc")" "$(show "$ours")" "$(show "$load")" "$(show "$occt")"
done
