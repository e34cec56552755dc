#!/usr/bin/env bash
# Builds Groundloom and runs every benchmark; each figure is printed with its
# ratio to a baseline measured in the same run. The header and the figure
# tables at the end are what the README's benchmark table is made from.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
echo "== run of $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
# Every program runs even when one fails; the script fails after them.
failed=()
for b in build/bench_*; do
  [[ -x "$b" && -f "$b" ]] || continue
  echo "== $(basename "$b")"
  "$b" "$@" || failed+=("$(basename "$b")")
done
if ((${#failed[@]})); then
  echo "== FAILED: ${failed[*]}"
  exit 1
fi
