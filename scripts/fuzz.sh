#!/usr/bin/env bash
# Builds one fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for the given number of seconds.
# Usage: bash scripts/fuzz.sh <target> <seconds> [libFuzzer options...]
#   targets: map_reader_fuzz, tile_reader_fuzz, cell_block_fuzz, conflict_list_fuzz,
#   file_merge_fuzz
# New interesting inputs go to build-fuzz/corpus/<target>; an input that
# breaks the target is saved in fuzz/regressions/<target>/ (keep it there
# once fixed: the sanitizer step of scripts/test.sh replays every one).
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# < 2)); then
  echo "usage: bash scripts/fuzz.sh <target> <seconds> [libFuzzer options...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
case "$target" in
  map_reader_fuzz) max_len=6000 ;;
  tile_reader_fuzz) max_len=4096 ;;
  cell_block_fuzz) max_len=4200 ;;
  conflict_list_fuzz) max_len=4096 ;;
  file_merge_fuzz) max_len=8192 ;;
  *) echo "unknown target: $target (map_reader_fuzz, tile_reader_fuzz, cell_block_fuzz, conflict_list_fuzz or file_merge_fuzz)" >&2; exit 2 ;;
esac
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DGROUNDLOOM_FUZZ=ON -DGROUNDLOOM_SANITIZE=ON \
  -DGROUNDLOOM_BUILD_TESTS=OFF -DGROUNDLOOM_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "$target" -j 2
work=build-fuzz/corpus/$target
mkdir -p "$work" "fuzz/regressions/$target"
dict=()
[[ -f "fuzz/$target.dict" ]] && dict=(-dict="fuzz/$target.dict")
exec "build-fuzz/$target" "$work" "fuzz/corpus/$target" \
  -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="fuzz/regressions/$target/" "${dict[@]}" "$@"
