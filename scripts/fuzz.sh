#!/usr/bin/env bash
# Builds one fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for the given number of seconds.
# Usage: bash scripts/fuzz.sh <target> <seconds> [libFuzzer options...]
#   targets: every groundloom_add_fuzz_target of cmake/fuzz.cmake, with the
#   MAX_LEN it gives there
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
# "name max_len" for each target the fuzz CMake file declares.
targets=$(sed -n 's/^groundloom_add_fuzz_target(\([a-z0-9_]*\) MAX_LEN \([0-9]*\) .*/\1 \2/p' cmake/fuzz.cmake)
max_len=$(awk -v t="$target" '$1 == t { print $2 }' <<<"$targets")
if [[ -z "$max_len" ]]; then
  echo "unknown target: $target (one of: $(cut -d' ' -f1 <<<"$targets" | paste -sd' '))" >&2
  exit 2
fi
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
