#!/usr/bin/env bash
# Runs every saved input of the given folders through a fuzz target, each
# file once (a libFuzzer binary given files runs them and does not fuzz).
# Usage: fuzz_regressions.sh <target binary> <folder>...
set -euo pipefail
target=$1
shift
files=()
for dir in "$@"; do
  [[ -d "$dir" ]] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$dir" -maxdepth 1 -type f ! -name '.*' -print0 | sort -z)
done
if ((${#files[@]} == 0)); then
  echo "no saved inputs for $(basename "$target")"
  exit 0
fi
echo "$(basename "$target"): ${#files[@]} saved inputs"
# xargs keeps each command line short; it fails when any run fails.
printf '%s\0' "${files[@]}" | xargs -0 -n 500 "$target"
