#!/bin/sh
# Instruction counts of one expand with its attribute push, under callgrind.
#
#   bench/instructions.sh [--check] [BUILD_DIR] [PLACES | instances | wide]
#
# Runs the driver bench/expand_once for N = 10,000 and N = 100,000
# occurrences (PLACES 1, the default: fan-out 8, a reference of its own per
# occurrence; 8: each reference shown at 8 places; instances: a root with N
# instances of one part; wide: a root with N children, each a reference of
# its own, as the simulator's wide-N.json) and prints for each the instructions
# executed in building the occurrences and inside the tree notification, the
# instructions per occurrence, and how they split by object: the library's
# own code (libPLMCopyModelRLKNav), the substitute host's (libQUVHost) and
# the rest (the C and C++ runtimes that both call). Only the building and
# the notification are counted (--toggle-collect on sim::Navigator::BuildAll
# and sim::Navigator::PublishTree), not the loading of the structure; the
# building's share is its inclusive count. Symbols are bound at start-up so
# that the dynamic linker's lazy binding is not counted. Instruction counts
# do not depend on the machine's load.
#
# With --check (CI), it fails when N = 10,000 costs more than 5,000
# instructions per occurrence or N = 100,000 more than 11 times N = 10,000:
# the project's figures for the expand, which the host's casts, lists and
# object layouts must keep.
#
# BUILD_DIR defaults to build/release (cmake --preset release && cmake
# --build --preset release). Needs valgrind.
set -eu

cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
build=${1:-build/release}
places=${2:-1}
driver=$build/bench/expand_once
top=${TOP:-8}

if ! command -v valgrind >/dev/null 2>&1; then
  echo "instructions.sh: valgrind is missing (apt-get install valgrind)" >&2
  exit 1
fi
if [ ! -x "$driver" ]; then
  echo "instructions.sh: no $driver: cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Self cost per ELF object from a callgrind output file: every cost line
# belongs to the current function's object, except the line after calls=,
# which is the inclusive cost of a call. Names may be compressed as "(id)
# name" at first use and "(id)" after. Prints "bucket total" lines, then the
# heaviest functions as "function-cost bucket function".
split_by_object() {
  awk -v top="$top" '
    function named(text, table,   id, rest) {
      if (match(text, /^\([0-9]+\)/)) {
        id = substr(text, 2, RLENGTH - 2)
        rest = substr(text, RLENGTH + 1)
        sub(/^ /, "", rest)
        if (rest != "") table[id] = rest
        return table[id]
      }
      return text
    }
    function bucket(object) {
      if (object ~ /libPLMCopyModelRLKNav/) return "library"
      if (object ~ /libQUVHost/) return "host"
      return "rest"
    }
    /^ob=/  { object = named(substr($0, 4), objects); next }
    /^fn=/  { function_name = named(substr($0, 4), functions); owner = object; next }
    /^cob=/ { named(substr($0, 5), objects); next }
    /^cfn=/ { named(substr($0, 5), functions); next }
    /^calls=/ { after_call = 1; next }
    /^[0-9+*-]/ {
      if (after_call) { after_call = 0; next }
      cost[bucket(owner)] += $2
      self[bucket(owner) " " function_name] += $2
      next
    }
    END {
      printf "library %.0f\nhost %.0f\nrest %.0f\n", cost["library"], cost["host"], cost["rest"]
      for (key in self) printf "function %.0f %s\n", self[key], key | "sort -k2,2nr | head -n " top
    }' "$1"
}

percent() { awk -v part="$1" -v whole="$2" 'BEGIN { printf "%.1f", whole ? 100 * part / whole : 0 }'; }

echo "expand with attribute push, one notification, PLACES=$places ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores)"
for n in 10000 100000; do
  out=$work/callgrind.$n
  LD_BIND_NOW=1 valgrind --tool=callgrind --dump-instr=no --collect-atstart=no \
    --toggle-collect='sim::Navigator::BuildAll*' --toggle-collect='sim::Navigator::PublishTree*' \
    --callgrind-out-file="$out" \
    "$driver" "$n" "$places" >"$work/driver.$n" 2>"$work/valgrind.$n" || {
    cat "$work/valgrind.$n" >&2
    exit 1
  }
  occurrences=$(sed -n 's/.*occurrences=\([0-9]*\).*/\1/p' "$work/driver.$n")
  pairs=$(sed -n 's/.*pairs=\([0-9]*\).*/\1/p' "$work/driver.$n")
  split_by_object "$out" >"$work/split.$n"
  library=$(awk '$1 == "library" { print $2 }' "$work/split.$n")
  host=$(awk '$1 == "host" { print $2 }' "$work/split.$n")
  rest=$(awk '$1 == "rest" { print $2 }' "$work/split.$n")
  total=$((library + host + rest))
  summary=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out")
  if [ "$total" -ne "$summary" ]; then
    echo "instructions.sh: the split ($total) does not add up to callgrind's total ($summary)" >&2
    exit 1
  fi
  building=$(callgrind_annotate --inclusive=yes "$out" 2>/dev/null |
    awk '/sim::Navigator::BuildAll/ { gsub(/,/, "", $1); print $1; exit }')
  building=${building:-0}
  eval "total_$n=$total"
  eval "occurrences_$n=$occurrences"
  echo
  echo "N=$n: $occurrences occurrences, $pairs pairs in the operation"
  echo "  instructions          $total"
  echo "  per occurrence        $(awk -v t="$total" -v o="$occurrences" 'BEGIN { printf "%.0f", t / o }')"
  echo "  building (inclusive)  $building ($(percent "$building" "$total")%)"
  echo "  library (own code)    $library ($(percent "$library" "$total")%)"
  echo "  substitute host       $host ($(percent "$host" "$total")%)"
  echo "  rest (C/C++ runtime)  $rest ($(percent "$rest" "$total")%)"
  echo "  heaviest functions (self):"
  awk '$1 == "function" { cost = $2; where = $3; $1 = $2 = $3 = ""; sub(/^ +/, "");
       printf "    %12d  %-7s  %s\n", cost, where, $0 }' "$work/split.$n"
done
echo
echo "N=100000 / N=10000: $(awk -v a="$total_100000" -v b="$total_10000" 'BEGIN { printf "%.2f", b ? a / b : 0 }') times the instructions (target: at most 11)"

if [ "$check" -eq 1 ]; then
  verdict=$(awk -v t="$total_10000" -v o="$occurrences_10000" -v big="$total_100000" '
    BEGIN {
      per = t / o; ratio = big / t
      if (per > 5000) printf "%.0f instructions per occurrence at N=10000, above 5000\n", per
      if (ratio > 11) printf "N=100000 costs %.2f times N=10000, above 11\n", ratio
    }')
  if [ -n "$verdict" ]; then
    echo "instructions.sh: FAILED: $verdict" >&2
    exit 1
  fi
  echo "instructions.sh: within 5000 per occurrence and 11 times"
fi
