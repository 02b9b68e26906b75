#!/bin/sh
# Time and peak memory of plmcopy-sim expanding a root that holds K
# instances of one part:
#
#   bench/instances-sim.sh K [BUILD_DIR]
#
# Writes a structure file of the root Assembly with the instances Part.1 to
# Part.K of the reference Part, and a script "expand Assembly", "quit"; then
# runs the simulator on them under /usr/bin/time, with the copy command's
# trace sent to /dev/null, and prints "K: SECONDS s PEAK KB". BUILD_DIR
# defaults to build/release; SIM names another simulator binary.
set -eu

cd "$(dirname "$0")/.."
k=${1:?usage: bench/instances-sim.sh K [BUILD_DIR]}
build=${2:-build/release}
sim=${SIM:-$build/bin/plmcopy-sim}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v k="$k" 'BEGIN {
  printf "{\"references\": [{\"id\": \"Assembly\", \"instances\": ["
  for (i = 1; i <= k; ++i) printf "%s{\"id\": \"Part.%d\", \"of\": \"Part\"}", (i > 1 ? ", " : ""), i
  printf "]}, {\"id\": \"Part\"}], \"roots\": [{\"reference\": \"Assembly\", \"tree\": \"Main\"}]}\n"
}' >"$work/structure.json"
printf 'expand Assembly\nquit\n' >"$work/script"

if ! /usr/bin/time -o "$work/time" -f '%e s %M KB' "$sim" --structure "$work/structure.json" \
  --script "$work/script" --trace /dev/null >"$work/out" 2>&1; then
  cat "$work/out" "$work/time" >&2
  exit 1
fi
echo "$k: $(tail -n 1 "$work/time")"
