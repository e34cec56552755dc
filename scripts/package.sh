#!/usr/bin/env bash
# Builds Groundloom's Debian packages with debhelper (debian/: the programs,
# their manual pages, the guide and the desktop files; no tests) into
# build-package/: groundloom_<version>_amd64.deb and its -dbgsym package,
# with the .changes and .buildinfo. Then checks them (lintian --pedantic with
# no error or warning, the metainfo, the menu entry, the MIME types, the
# files and the versions: tests/cli/package_check.cmake) and copies the
# package to the top folder. Install it with
#   apt-get install ./groundloom_<version>_amd64.deb
# GROUNDLOOM_CMAKE_OPTIONS is passed on to CMake (scripts/test.sh passes
# the options of its own build, so that ccache gives the same objects).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
out=$PWD/build-package
rm -rf "$out"
mkdir -p "$out"
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
# The packages, the .changes and the .buildinfo go to build-package/ rather
# than beside the tree; the tree is cleaned again afterwards.
GROUNDLOOM_DEB_DIR=$out dpkg-buildpackage -us -uc -b --post-clean -j"$(nproc)" \
  --buildinfo-option="-u$out" --changes-option="-u$out" \
  --buildinfo-file="$out/groundloom_${version}_${arch}.buildinfo" \
  --changes-file="$out/groundloom_${version}_${arch}.changes"
cmake -DDIR="$out" -DVERSION="$version" -DARCH="$arch" -DPROJECT_VERSION="$(sed -n 's/^project(Groundloom VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)" \
  -P tests/cli/package_check.cmake
cp "$out/groundloom_${version}_${arch}.deb" .
echo "Made groundloom_${version}_${arch}.deb: apt-get install ./groundloom_${version}_${arch}.deb"
