#!/usr/bin/env bash
# Makes the pictures of the user guide (docs/guide.md) from the real program:
# builds the editor and the command-line tool, then for each shot starts the
# editor under Xvfb on a fresh copy of the demo scenery, drives it with
# xdotool as a user would, waits for the window the shot shows and writes it
# as docs/images/<name>.png. Exits non-zero when a window does not appear.
# Run it again after any change to the windows, and look at the pictures.
#
# Usage: bash scripts/screenshots.sh [NAME...]   (default: every shot)
# GROUNDLOOM_BIN=DIR takes the programs from a build folder already made
# instead of building them in build-run/; GROUNDLOOM_IMAGES=DIR writes the
# pictures there instead of docs/images (the test command's run, which only
# asks that every shot completes).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
images=${GROUNDLOOM_IMAGES:-$root/docs/images}

# ---------------------------------------------------------------------------
# The shots, one a line: the picture's name | the window it shows (a pattern
# of its caption) | how to drive the program there (bash, with the helpers
# below). Each starts with the editor just opened on the demo's obj.bmp at
# zoom 2 (a set-up function may change the demo first, see below); a window
# of "-" means the steps write "$shot" themselves.
# ---------------------------------------------------------------------------
shots=(
  "open-scenery    | obj.bmp.? — demo — Groundloom   | pointer 300 150"
  "find-your-way   | obj.bmp.? — demo — Groundloom   | wheel_up 126 319 7; key g; pointer 330 250"
  "brush           | obj.bmp.? — demo — Groundloom   | key i; click 400 110; key b bracketright bracketright bracketright bracketright bracketright bracketright; drag 300 250 480 290; pointer 470 370"
  "rectangle       | obj.bmp.? — demo — Groundloom   | palette 6; key r; press 260 380; move_to 380 460"
  "roads-forests   | obj.bmp.? — demo — Groundloom   | key i; click 400 110; key b bracketright bracketright bracketright bracketright; drag 330 200 480 215; palette 7; key bracketleft bracketleft bracketleft bracketleft; drag 300 240 490 240; key h; wheel_up 400 225 7; pointer 200 420"
  "select-paste    | obj.bmp.? — demo — Groundloom   | key s; drag 380 420 420 462; key ctrl+c ctrl+v; pointer 300 250"
  "view-menu       | obj.bmp.? — demo — Groundloom   | open_menu View"
  "tile-editor     | obj.bmp.? — demo — Groundloom   | double_click_palette 4; settle 1"
  "texture-editor  | texture.bmp.? — demo — Groundloom | key ctrl+Tab; settle 1"
  "view3d          | obj.bmp.? — demo — Groundloom   | key F3; settle 4"
  "broken-tile     | obj.bmp.? — demo — Groundloom   | hover_palette 3"
  "restore         | ^Groundloom$                    | key i; click 197 120; key b bracketright bracketright bracketright; drag 60 300 300 330; settle 1; kill_and_restart"
  "refused-map     | ^Groundloom$                    | pointer 300 150"
  "cli-render      | -                               | cli render \"\$scenery/obj.bmp\" -o \"\$shot\" --zoom 2"
  "cli-tile        | -                               | cli tile render \"\$scenery/p004.def\" -o \"\$shot\" --front --size 320x320"
  "seven-numbers   | -                               | cli tile render \"\$scenery/p099.def\" -o \"\$shot\" --size 400x400"
)

# Set-up for a shot before the editor starts, by name: changes to its copy
# of the demo scenery.
setup_broken-tile() { printf 'not a tile\n\x01\x02' > "$scenery/p003.def"; }
setup_refused-map() { head -c 1000 examples/demo/obj.bmp > "$scenery/obj.bmp"; }
# The guide's example of the seven numbers: one object of four kinds.
setup_seven-numbers() {
  printf ' 4 \r\nTreeSphere 0.25  0.72  0  12  0  0  0 \r\nRoad 0  0.3  1.04  80  0  0.6  0 \r\nHouseBox 0.72  0.72  0  0  30  20  20 \r\nLight 0.5  0.5  0  0  0  0  0 \r\n@\r\nThe seven numbers.\r\n' > "$scenery/p099.def"
}

# The menu bars' titles, left to right, for `menu` and `open_menu`.
map_menus=(File Edit Tools View Help)
# Where the map view starts in the scenery window, below the menu bar, the
# tool bar and the map views' tabs.
view_top=83
# The Palette dock's buttons, at the window's right edge as it first opens:
# how far their middle is from that edge, where the first one's top is and
# how far apart they are.
palette_from_right=76
palette_top=78
palette_step=60

# ---------------------------------------------------------------------------
# Helpers for the steps. Coordinates are in the map view's pixels unless
# told otherwise; the editor's window is $win.
# ---------------------------------------------------------------------------
settle() { sleep "${1:-0.4}"; }
key() { xdotool key --window "$win" --delay 80 "$@"; settle; }
type_text() { xdotool type --delay 15 "$1"; settle; }
pointer() { xdotool mousemove --window "$win" "$1" $(($2 + view_top)); settle; }
move_to() { xdotool mousemove --window "$win" "$1" $(($2 + view_top)); settle; }
press() { pointer "$1" "$2"; xdotool mousedown 1; settle 0.2; }
click() { pointer "$1" "$2"; xdotool click 1; settle; }
drag() {
  press "$1" "$2"
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$win" $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8 + view_top))
    sleep 0.05
  done
  xdotool mouseup 1
  settle
}
wheel_up() {
  pointer "$1" "$2"
  local i
  for ((i = 0; i < $3; i++)); do xdotool click 4; sleep 0.1; done
  settle
}
# Palette button N of the column (as first shown).
palette_x() { echo $(($(geometry "$win" | cut -d' ' -f3) - palette_from_right)); }
palette_y() { echo $((palette_top + palette_step * $1 + 20)); }
palette() { xdotool mousemove --window "$win" "$(palette_x)" "$(palette_y "$1")" click 1; settle; }
double_click_palette() {
  xdotool mousemove --window "$win" "$(palette_x)" "$(palette_y "$1")" click --repeat 2 --delay 80 1
  settle
}
hover_palette() {
  xdotool mousemove --window "$win" "$(palette_x)" "$(palette_y "$1")"
  xdotool mousemove_relative 1 1
  settle 1.5
}
# Opens menu TITLE of the map window's menu bar by keyboard from its first
# title; `menu TITLE N` then chooses its Nth item (0 first, separators not
# counted).
open_menu() {
  local i
  xdotool mousemove --window "$win" 20 9 click 1
  settle 0.3
  for ((i = 0; i < ${#map_menus[@]}; i++)); do
    [[ ${map_menus[i]} == "$1" ]] && break
    xdotool key Right
    sleep 0.1
  done
  ((i < ${#map_menus[@]})) || fail "no menu $1"
  settle
}
menu() {
  open_menu "$1"
  local i
  for ((i = 0; i < $2; i++)); do xdotool key Down; sleep 0.1; done
  xdotool key Return
  settle
}
# Waits for a window whose caption matches PATTERN; fails the shot when
# none appears.
wait_for() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1 || fail "no window '$1' appeared"
}
# Moves the pointer to X Y of the window whose caption matches PATTERN.
at_window() {
  local w
  w=$(xdotool search --onlyvisible --name "$1" | head -n1)
  xdotool mousemove --window "$w" "$2" "$3" click 1
  settle
}
cli() { QT_QPA_PLATFORM=offscreen "$bin/groundloom-cli" "$@" >/dev/null; }
# Kills the editor as a crash would (its unsaved work stays in its recovery
# file) and starts it again on the same map, which offers to restore it.
kill_and_restart() {
  kill -9 "$editor"
  wait "$editor" 2>/dev/null || true
  HOME=$work/home XDG_RUNTIME_DIR=$work/home "$bin/groundloom" "$scenery/obj.bmp" >>"$work/$name.log" 2>&1 &
  editor=$!
  settle 2
}

# Writes window $1 with its frame, and the menus and tips of the editor
# that show over or beside it, to the picture $2.
capture() {
  local left right top bottom x y w h
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r x y w h < <(geometry "$1")
  local x0=$((x - left)) y0=$((y - top)) x1=$((x + w + right)) y1=$((y + h + bottom))
  local popup px py pw ph
  for popup in $(xdotool search --onlyvisible --pid "$editor" 2>/dev/null); do
    xwininfo -id "$popup" | grep -q "Override Redirect State: yes" || continue
    read -r px py pw ph < <(geometry "$popup")
    ((px < x0)) && x0=$px
    ((py < y0)) && y0=$py
    ((px + pw > x1)) && x1=$((px + pw))
    ((py + ph > y1)) && y1=$((py + ph))
  done
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -strip "$2"
}
# x y width height of a window on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                            /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}

fail() {
  echo "screenshots: $name: $*" >&2
  exit 1
}

# ---------------------------------------------------------------------------
# The run.
# ---------------------------------------------------------------------------
bash scripts/install-deps.sh xdotool imagemagick x11-utils openbox
bin=${GROUNDLOOM_BIN:-}
if [[ -z $bin ]]; then
  cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGROUNDLOOM_BUILD_TESTS=OFF -DGROUNDLOOM_BUILD_BENCH=OFF -DGROUNDLOOM_FUZZ=OFF >/dev/null
  cmake --build build-run --target groundloom groundloom-cli -j "$(nproc)"
  bin=build-run
fi
bin=$(cd "$bin" && pwd)

work=$(mktemp -d)
# The demo is copied to the same place every run, so that the captions in
# the pictures stay the same.
scenery=/tmp/groundloom-guide/demo
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# A white desktop (-wr) behind the windows, where a tip reaches past them.
# The server takes a free display itself and writes its number once it can
# be reached, so that it never meets another test's server.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -wr -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "screenshots: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
# The editor draws on that server, whatever platform the caller chose.
export QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$work/home openbox >"$work/wm.log" 2>&1 &
pids+=($!)
sleep 1

mkdir -p "$images"
wanted=("$@")
made=()
for row in "${shots[@]}"; do
  IFS='|' read -r name window steps <<<"$row"
  name=$(echo "$name" | xargs)
  window=$(echo "$window" | xargs)
  if ((${#wanted[@]})) && [[ " ${wanted[*]} " != *" $name "* ]]; then continue; fi
  shot=$images/$name.png

  rm -rf "$(dirname "$scenery")"
  mkdir -p "$(dirname "$scenery")"
  cp -r examples/demo "$scenery"
  if declare -F "setup_$name" >/dev/null; then "setup_$name"; fi

  if [[ $window == "-" ]]; then
    eval "$steps"
    [[ -s $shot ]] || fail "the steps wrote no picture"
    echo "$shot"
    made+=("$shot")
    continue
  fi

  # A new user: no settings, no recent maps.
  rm -rf "$work/home"
  mkdir -p "$work/home"
  HOME=$work/home XDG_RUNTIME_DIR=$work/home "$bin/groundloom" "$scenery/obj.bmp" >"$work/$name.log" 2>&1 &
  editor=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --pid "$editor" --name . | head -n1) ||
    fail "the editor's window did not appear ($(cat "$work/$name.log"))"
  settle 0.8
  eval "$steps"
  target=$(timeout 20 xdotool search --sync --onlyvisible --name "$window" | tail -n1) ||
    fail "no window '$window' appeared"
  settle 0.6

  capture "$target" "$work/$name.png"
  # Palette pictures keep them small.
  convert "$work/$name.png" +dither -colors 256 -define png:compression-level=9 "PNG8:$shot"
  echo "$shot"
  made+=("$shot")

  kill "$editor" 2>/dev/null || true
  wait "$editor" 2>/dev/null || true
done

# After a run of every shot, a picture no shot makes any more goes.
if ((${#wanted[@]} == 0)); then
  for picture in "$images"/*.png; do
    [[ " ${made[*]} " == *" $picture "* ]] || { rm -f "$picture"; echo "removed $picture"; }
  done
fi
