#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/
# and exits non-zero if it warns. Needs a configured build for its compile
# commands. Usage: tools/tidy.sh [-j JOBS] [BUILD_DIR]   (JOBS defaults to 3)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=3
if [[ ${1:-} == -j ]]; then
  jobs=$2
  shift 2
elif [[ ${1:-} == -j* ]]; then
  jobs=${1#-j}
  shift
fi
build=$(cd "${1:-$root/build}" && pwd)
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

# clang cannot read gcc's precompiled headers, so the copy of the compile
# commands handed to clang-tidy leaves the precompiled-header flags out.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$build/compile_commands.json" "$work/compile_commands.json" <<'PY'
import json, re, sys
entries = []
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("cmake_pch.hxx.cxx"):
        continue
    command = entry["command"]
    command = re.sub(r" -include \S*cmake_pch\.hxx", "", command)
    command = re.sub(r" -Winvalid-pch", "", command)
    entry["command"] = command
    entries.append(entry)
json.dump(entries, open(sys.argv[2], "w"))
PY

cd "$root"
status=0
find src -name '*.cpp' | sort |
  xargs -P "$jobs" -n 4 "$tidy" --quiet -p "$work" >"$work/out.txt" 2>"$work/err.txt" || status=$?
# xargs answers 123 when clang-tidy failed on some file; its errors are counted
# below. Anything else means clang-tidy did not run.
if [[ $status -ne 0 && $status -ne 123 ]]; then
  cat "$work/err.txt" >&2
  exit "$status"
fi

count=$(grep -c -E ': (warning|error):' "$work/out.txt" || true)
if [[ $count -ne 0 ]]; then cat "$work/out.txt"; fi
echo "clang-tidy: $count warnings"
[[ $count -eq 0 ]]
