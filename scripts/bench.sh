#!/usr/bin/env bash
# Builds Groundloom and runs every benchmark; each figure is printed with its
# ratio to a baseline measured in the same run. The header and the figure
# tables at the end are what the README's benchmark table is made from.
#
# Machines are shared: each program runs pinned to the same few cores
# (BENCH_CORES, a taskset list; the last four by default), every benchmark
# three times (BENCH_REPETITIONS), and the median counts. The load average
# is printed before and after. The editor's start (bench_start) runs on a
# display of its own (xvfb-run). With BENCH_TMX=1 the renders are also set
# against tmxrasterizer (bench/compare_tmxrasterizer.sh, which installs
# Debian's tiled package for it). Arguments go to every benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
nice cmake --build build -j "$(nproc)"
n=$(nproc)
cores=${BENCH_CORES:-$(( n > 4 ? n - 4 : 0 ))-$(( n - 1 ))}
repetitions=${BENCH_REPETITIONS:-3}
echo "== run of $(date -u '+%Y-%m-%d %H:%M UTC'), $n cores (pinned to $cores), load average $(cut -d' ' -f1-3 /proc/loadavg), median of $repetitions runs"
# Every program runs even when one fails; the script fails after them.
failed=()
for b in build/bench_*; do
  [[ -x "$b" && -f "$b" ]] || continue
  echo "== $(basename "$b")"
  run=(taskset -c "$cores" "$b" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true "$@")
  # The editor's start is measured in whole windows, on a display of their own.
  [[ $(basename "$b") == bench_start ]] && run=(xvfb-run -a -s '-screen 0 1920x1080x24' "${run[@]}")
  "${run[@]}" || failed+=("$(basename "$b")")
done
if [[ -n ${BENCH_TMX:-} ]]; then
  BENCH_CORES=$cores bash bench/compare_tmxrasterizer.sh build || failed+=("compare_tmxrasterizer")
fi
echo "== done $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
if ((${#failed[@]})); then
  echo "== FAILED: ${failed[*]}"
  exit 1
fi
