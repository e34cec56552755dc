#!/usr/bin/env bash
# Every render of groundloom-cli against Debian's tiled package's
# tmxrasterizer on the same cells: the demo scenery's map repeated 4 x 4 to
# 1024 x 1024 cells, written for tmxrasterizer as a TMX map (its cells
# base64 and zlib, its tile set the picture groundloom-cli draws of the 256
# values, so that both draw the same pixels). Four renders: the whole map at
# zoom 9 to PNG, a 1920 x 1080 view at zoom 9, the whole map at zoom 2, and
# the whole map at zoom 9 to BMP. Each is run three times on the same cores;
# the median wall time and the median peak memory are printed, with how
# many times faster and leaner groundloom-cli is. Goal: 10 times faster and
# half the memory, or better, in each.
#
# Only this script installs the tiled package (apt-get, as root); nothing
# else of Groundloom needs it.
#   bash bench/compare_tmxrasterizer.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli="$build/groundloom-cli"
[[ -x "$cli" ]] || { echo "no $cli: build Groundloom first (bash scripts/bench.sh builds it)" >&2; exit 1; }
if ! command -v tmxrasterizer >/dev/null; then
  apt-get install -y --no-install-recommends tiled >/dev/null
fi
export QT_QPA_PLATFORM=offscreen
cores=${BENCH_CORES:-$(( $(nproc) > 4 ? $(nproc) - 4 : 0 ))-$(( $(nproc) - 1 ))}
work=$(mktemp -d)
[[ -n ${KEEP_WORK:-} ]] || trap 'rm -rf "$work"' EXIT
cp -r examples/demo/. "$work/"

# The big map and a 16 x 16 map of the values 0 .. 255 (the tile set),
# both with the demo map's colour table; the TMX maps of the same cells.
python3 - "$work" <<'EOF'
import base64, struct, sys, zlib
work = sys.argv[1]
raw = open(f"{work}/obj.bmp", "rb").read()
offset, = struct.unpack_from("<I", raw, 10)
w, h = struct.unpack_from("<ii", raw, 18)
stride = (w + 3) & ~3
rows = [raw[offset + stride * (h - 1 - y): offset + stride * (h - 1 - y) + w] for y in range(h)]  # top first
head = bytearray(raw[:offset])

def bmp(rows, side):
    pixels = b"".join(bytes(r) for r in reversed(rows))  # bottom-up; sides are multiples of 4
    out = bytearray(head)
    struct.pack_into("<I", out, 2, len(out) + len(pixels))
    struct.pack_into("<ii", out, 18, side, side)
    struct.pack_into("<I", out, 34, len(pixels))
    return bytes(out) + pixels

big = [bytes(r) * 4 for r in rows] * 4
open(f"{work}/big.bmp", "wb").write(bmp(big, 1024))
open(f"{work}/values.bmp", "wb").write(bmp([bytes(range(16 * y, 16 * y + 16)) for y in range(16)], 16))

def tmx(name, cells, tile):
    width, height = len(cells[0]), len(cells)
    gids = b"".join(struct.pack("<I", v + 1) for row in cells for v in row)
    data = base64.b64encode(zlib.compress(gids)).decode()
    open(f"{work}/{name}", "w").write(f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{width}" height="{height}" tilewidth="{tile}" tileheight="{tile}" infinite="0" nextlayerid="2" nextobjectid="1">
 <tileset firstgid="1" name="values" tilewidth="{tile}" tileheight="{tile}" tilecount="256" columns="16">
  <image source="values{tile}.png" width="{16 * tile}" height="{16 * tile}"/>
 </tileset>
 <layer id="1" name="cells" width="{width}" height="{height}">
  <data encoding="base64" compression="zlib">{data}</data>
 </layer>
</map>
""")

tmx("big9.tmx", big, 9)
tmx("big2.tmx", big, 2)
# The view: 1920 x 1080 pixels at zoom 9 from cell (300, 400).
view = [row[300:300 + (1920 + 8) // 9] for row in big[400:400 + 1080 // 9]]
tmx("view9.tmx", view, 9)
EOF
for zoom in 9 2; do
  "$cli" render "$work/values.bmp" -o "$work/values$zoom.png" --zoom "$zoom" >/dev/null 2>&1
done

# Median of three runs: "seconds peak-KiB".
measure() {
  local runs=()
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %M' -o "$work/time" taskset -c "$cores" "$@" >/dev/null 2>&1 || { echo "0 0"; return; }
    runs+=("$(tail -1 "$work/time")")
  done
  local t m
  t=$(printf '%s\n' "${runs[@]}" | cut -d' ' -f1 | sort -g | sed -n 2p)
  m=$(printf '%s\n' "${runs[@]}" | cut -d' ' -f2 | sort -g | sed -n 2p)
  echo "$t $m"
}

echo "== tmxrasterizer ($(dpkg-query -W -f '${Version}' tiled)) against groundloom-cli, $(date -u '+%Y-%m-%d %H:%M UTC'), cores $cores of $(nproc), load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-34s %12s %12s %10s %10s %9s %9s  %s\n' render "tmx s" "ours s" "tmx MiB" "ours MiB" faster leaner ""
failed=0
compare() {
  local what=$1; shift
  local tmx_args=$1; shift
  read -r tt tm < <(measure tmxrasterizer $tmx_args)
  read -r ot om < <(measure "$cli" render "$@")
  local faster leaner verdict
  faster=$(awk -v a="$tt" -v b="$ot" 'BEGIN { printf "%.1f", a / b }')
  leaner=$(awk -v a="$tm" -v b="$om" 'BEGIN { printf "%.1f", a / b }')
  verdict=$(awk -v f="$faster" -v l="$leaner" 'BEGIN { print (f >= 10 && l >= 2) ? "met" : "FAILED (missed its goal)" }')
  [[ $verdict == met ]] || failed=1
  printf '%-34s %12s %12s %10.1f %10.1f %8sx %8sx  %s\n' "$what" "$tt" "$ot" "$(awk -v k="$tm" 'BEGIN{print k/1024}')" \
    "$(awk -v k="$om" 'BEGIN{print k/1024}')" "$faster" "$leaner" "$verdict"
}
compare "whole map, zoom 9, PNG" "$work/big9.tmx $work/t9.png" "$work/big.bmp" -o "$work/o9.png" --zoom 9
compare "1920 x 1080 view, zoom 9, PNG" "$work/view9.tmx $work/tv.png" "$work/big.bmp" -o "$work/ov.png" --zoom 9 \
  --size 1920x1080 --origin 300,400
compare "whole map, zoom 2, PNG" "$work/big2.tmx $work/t2.png" "$work/big.bmp" -o "$work/o2.png" --zoom 2
compare "whole map, zoom 9, BMP" "$work/big9.tmx $work/t9.bmp" "$work/big.bmp" -o "$work/o9.bmp" --zoom 9
exit "$failed"
