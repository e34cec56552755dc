#!/usr/bin/env bash
# Builds Groundloom and starts the editor (on the demo scenery when it exists).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [[ $# -eq 0 && -f examples/demo/obj.bmp ]]; then set -- examples/demo/obj.bmp; fi
exec ./build/groundloom "$@"
