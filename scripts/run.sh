#!/usr/bin/env bash
# Builds only the editor (no tests, benchmarks or fuzz targets, in a build
# folder of its own) and starts it, on the demo scenery when it exists.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGROUNDLOOM_BUILD_TESTS=OFF -DGROUNDLOOM_BUILD_BENCH=OFF -DGROUNDLOOM_FUZZ=OFF
cmake --build build-run --target groundloom -j "$(nproc)"
if [[ $# -eq 0 && -f examples/demo/obj.bmp ]]; then set -- examples/demo/obj.bmp; fi
exec ./build-run/groundloom "$@"
