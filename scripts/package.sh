#!/usr/bin/env bash
# Builds Groundloom for release (in build-package/: both programs, their
# manual pages and the user guide; no tests, benchmarks or fuzz targets)
# and its Debian package, groundloom_<version>_amd64.deb in the top folder,
# then checks the package with dpkg-deb. Install it with
#   apt-get install ./groundloom_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DGROUNDLOOM_BUILD_TESTS=OFF -DGROUNDLOOM_BUILD_BENCH=OFF -DGROUNDLOOM_FUZZ=OFF
cmake --build build-package -j "$(nproc)"
cmake -DCONFIG="$PWD/build-package/CPackConfig.cmake" -DOUT="$PWD/build-package/package" \
  -DEDITOR="$PWD/build-package/groundloom" -DTOOL="$PWD/build-package/groundloom-cli" \
  -P tests/cli/package_check.cmake
deb=$(ls build-package/package/groundloom_*_amd64.deb)
cp "$deb" .
dpkg-deb --info "$(basename "$deb")"
echo "Made $(basename "$deb"): apt-get install ./$(basename "$deb")"
