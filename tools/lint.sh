#!/bin/bash
# Style and static analysis of our sources (src/, include/, host/, sim/, structure/,
# tools/, tests/, bench/, fuzz/): clang-format with the checked-in
# .clang-format, and clang-tidy with the checked-in .clang-tidy over the
# sources that the dev build compiles (build/dev/compile_commands.json).
#
#   tools/lint.sh           both
#   tools/lint.sh format    clang-format only
#   tools/lint.sh tidy      clang-tidy only
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-all}"
jobs="${PLMCOPY_JOBS:-$(nproc 2>/dev/null || echo 2)}"
status=0

mapfile -t sources < <(git ls-files 'src/*' 'include/*' 'host/*' 'sim/*' 'structure/*' 'tools/*' 'tests/*' \
  'bench/*' 'fuzz/*' | grep -E '\.(h|hpp|cpp|cc)$')

if [ "$mode" = all ] || [ "$mode" = format ]; then
  if clang-format --dry-run --Werror "${sources[@]}"; then
    echo "lint: clang-format clean (${#sources[@]} files)"
  else
    echo "lint: clang-format found files to reformat" >&2
    status=1
  fi
fi

if [ "$mode" = all ] || [ "$mode" = tidy ]; then
  database=build/dev/compile_commands.json
  [ -f "$database" ] || { echo "lint: no $database; run cmake --preset dev first" >&2; exit 2; }
  # Our translation units that the build compiles; headers are checked
  # through them (HeaderFilterRegex).
  mapfile -t units < <(python3 - "$database" "${sources[@]}" <<'PY'
import json, os, sys
compiled = {os.path.realpath(entry["file"]) for entry in json.load(open(sys.argv[1]))}
for source in sys.argv[2:]:
    if os.path.realpath(source) in compiled:
        print(source)
PY
)
  if printf '%s\0' "${units[@]}" |
      xargs -0 -n 4 -P "$jobs" clang-tidy -p build/dev --quiet 2>/dev/null; then
    echo "lint: clang-tidy clean (${#units[@]} translation units)"
  else
    echo "lint: clang-tidy found problems" >&2
    status=1
  fi
fi
exit "$status"
