#!/usr/bin/env bash
# Installs the Debian packages Groundloom needs to build, test, run and
# package, only those that are missing, and any further packages named on
# its command line. Run as root on Debian 12.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqt6opengl6-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-tidy
  libisal-dev zlib1g-dev
  libgdal-dev gdal-bin
  xvfb xauth xdotool fonts-dejavu-core
  help2man cmark-gfm bash-completion dpkg-dev file ccache git
  debhelper lintian appstream desktop-file-utils shared-mime-info
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
