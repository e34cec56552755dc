#!/usr/bin/env bash
# Makes the icon theme's PNG pictures of Groundloom from data/groundloom.svg
# (data/icons/NxN.png, the sizes the hicolor theme asks for). The pictures
# are committed: run this after changing the SVG, and commit what changed.
# rsvg-convert comes with librsvg2-bin; the same version gives the same
# bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || bash scripts/install-deps.sh librsvg2-bin
mkdir -p data/icons
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --format png data/groundloom.svg -o "data/icons/${size}x${size}.png"
done
