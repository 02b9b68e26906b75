#!/bin/sh
# Time of plmcopy-sim removing every child of a root of N children with one
# remove, beyond the expand of the root before it:
#
#   bench/remove-sim.sh N [BUILD_DIR]
#
# Writes a structure file of the root Root with the children C0.1 to
# C<N-1>.1, each of a reference of its own, and the script "expand Root",
# "journal show", "remove" with every child's path, "journal show", "quit".
# Runs the simulator RUNS times (default 5) with the copy command's trace
# sent to /dev/null, takes the moments at which the two "journal show" lines
# arrive (the simulator flushes after every command) and prints
# "N: load and expand MS ms, remove MS ms", the medians of the runs. The
# remove's time holds the reading of its paths, the notification and the
# report of what it changed. A script line holds at most 1 MiB, so N goes up
# to about 50,000. BUILD_DIR defaults to build/release; SIM names another
# simulator binary.
set -eu

cd "$(dirname "$0")/.."
n=${1:?usage: bench/remove-sim.sh N [BUILD_DIR]}
build=${2:-build/release}
sim=${SIM:-$build/bin/plmcopy-sim}
runs=${RUNS:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$n" 'BEGIN {
  printf "{\"references\": [{\"id\": \"Root\", \"instances\": ["
  for (i = 0; i < n; ++i) printf "%s{\"id\": \"C%d.1\", \"of\": \"C%d\"}", (i > 0 ? ", " : ""), i, i
  printf "]}"
  for (i = 0; i < n; ++i) printf ", {\"id\": \"C%d\"}", i
  printf "], \"roots\": [{\"reference\": \"Root\", \"tree\": \"Main\"}]}\n"
}' >"$work/structure.json"
awk -v n="$n" 'BEGIN {
  print "expand Root"
  print "journal show"
  printf "remove"
  for (i = 0; i < n; ++i) printf " Root/C%d.1", i
  print ""
  print "journal show"
  print "quit"
}' >"$work/script"

# The milliseconds since the epoch.
now() { echo $(($(date +%s%N) / 1000000)); }
# The median of the numbers in the file, one a line.
median() { sort -n "$1" | sed -n "$(((runs + 1) / 2))p"; }

: >"$work/expand"
: >"$work/remove"
run=0
while [ "$run" -lt "$runs" ]; do
  start=$(now)
  # grep passes on the two lines of "journal show" and the exit status as
  # they come, and not the long echo of the remove command.
  {
    status=0
    "$sim" --structure "$work/structure.json" --script "$work/script" --trace /dev/null \
      2>"$work/err" || status=$?
    echo "exit $status"
  } | grep --line-buffered -e '^the journal is' -e '^exit ' |
    while IFS= read -r line; do echo "$(now) $line"; done >"$work/marks"
  if [ "$(sed -n 3p "$work/marks" | cut -d' ' -f2-)" != "exit 0" ]; then
    cat "$work/err" "$work/marks" >&2
    exit 1
  fi
  expanded=$(sed -n 1p "$work/marks" | cut -d' ' -f1)
  removed=$(sed -n 2p "$work/marks" | cut -d' ' -f1)
  echo $((expanded - start)) >>"$work/expand"
  echo $((removed - expanded)) >>"$work/remove"
  run=$((run + 1))
done
echo "$n: load and expand $(median "$work/expand") ms, remove $(median "$work/remove") ms"
