#!/usr/bin/env bash
# Builds only the editor and its user guide (no tests, benchmarks or fuzz
# targets, in a build folder of its own) and starts it, on the demo scenery
# when it exists. Help > User Guide (F1) finds the guide in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGROUNDLOOM_BUILD_TESTS=OFF -DGROUNDLOOM_BUILD_BENCH=OFF -DGROUNDLOOM_FUZZ=OFF
targets=(groundloom)
# The guide is made with cmark-gfm (bash scripts/install-deps.sh installs it).
if command -v cmark-gfm >/dev/null; then targets+=(user_guide); fi
cmake --build build-run --target "${targets[@]}" -j "$(nproc)"
if [[ $# -eq 0 && -f examples/demo/obj.bmp ]]; then set -- examples/demo/obj.bmp; fi
exec ./build-run/groundloom "$@"
