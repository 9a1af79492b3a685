#!/usr/bin/env bash
# Makes the main window's pictures in docs/screenshots from real runs of Velmora under Xvfb, driven by keys as an
# author types them (xdotool), with a small window manager (openbox) for the maximised window:
# on a screen of 1600 x 1000 (3200 x 2000 pixels at scale 2), each at scale factor 1 and 2 (NAME.png, NAME@2x.png):
#   main                    the window as it starts
#   blocked-15              File > New, 15 x 15, blocks and white squares, rotational symmetry; blocks placed with
#                           "." (their partners come along), words typed along the cursor, a block undone and redone
#   maximised               the same puzzle in the maximised window
#   blocked-21              File > New, 21 x 21, the first starter pattern, a word typed
#   barred-13               File > New, 13 x 13 without blocks, bars put with "|", two words typed
# and at scale factor 1 only:
#   new-pattern.png         File > New, 15 x 15, blocks and white squares, the third starter pattern shown (then
#                           cancelled)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ "${1:-}" != --inside ]]; then
    source "$root/scripts/packages.sh"
    "$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" xvfb xauth xdotool openbox wmctrl imagemagick
    build="${BUILD_DIR:-$root/build}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target velmora
    # the messages and options of a first start, not the author's own
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$build/velmora" "$scratch/velmora"
    export XDG_CONFIG_HOME="$scratch/config" VELMORA="$scratch/velmora" LANG=C.UTF-8
    for scale in 1 2; do
        rm -rf "$scratch/config"
        # a screen of 1600 x 1000 at either scale (at 2, one of 3200 x 2000 pixels)
        QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 $((1600 * scale))x$((1000 * scale))x24" "$0" --inside "$scale"
    done
    exit 0
fi

out="$root/docs/screenshots"
scale=$2
openbox >/dev/null 2>&1 &
sleep 1
"$VELMORA" 2>/dev/null &
velmora=$!
trap 'kill $velmora 2>/dev/null || true' EXIT
sleep 4 # the splash's two seconds, and the window's first paint
window=$(xdotool search --name Velmora | tail -1)
xdotool windowactivate --sync "$window"
sleep 0.5
suffix=""
[[ $scale == 2 ]] && suffix="@2x"
import -window "$window" "$out/main$suffix.png"

key() { xdotool key --delay 15 "$@"; }
press() { xdotool key --repeat "$2" --delay 5 "$1"; }
home() { press Up 24; press Left 24; }
# the cursor to (col, row), across or down: the last arrow sets the direction
across() {
    home
    [[ $2 -gt 0 ]] && press Down "$2"
    if [[ $1 -gt 0 ]]; then press Right "$1"; else key Left; fi
}
down() {
    home
    [[ $1 -gt 0 ]] && press Right "$1"
    if [[ $2 -gt 0 ]]; then press Down "$2"; else key Up; fi
}
word() { xdotool type --delay 20 "$1"; }

# File > New's dialog with the fourth size (15 x 15), blocks and white squares; rotational symmetry is the default
new15() {
    key ctrl+n
    sleep 1
    key alt+s
    key Down Down
    key alt+b
    sleep 0.3
}

# the third starter pattern, shown and cancelled
if [[ $scale == 1 ]]; then
    new15
    key alt+p
    key Down Down Down
    sleep 0.5
    import -window "$(xdotool search --name 'New Puzzle' | tail -1)" "$out/new-pattern.png"
    key Escape
    sleep 0.5
fi

# the empty grid
new15
key Return
sleep 1
for cell in "4 0" "4 1" "4 2" "10 0" "10 1" "0 5" "1 5" "2 5" "3 6" "8 4" "9 5" "5 7" "7 7"; do
    across $cell
    key period
done
across 0 0; word CRAB
across 5 0; word SLOPE
across 11 0; word ARIA
down 0 0; word CHESS
down 5 0; word SHORE
across 0 1; word HOLE
across 0 2; word EVEN
down 14 0; word ABODE
# a block too many: placed, undone, redone and undone again
across 2 1; key period ctrl+z ctrl+y ctrl+z
across 6 1
sleep 0.5
import -window root "$out/blocked-15$suffix.png"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
sleep 1.5
import -window root "$out/maximised$suffix.png"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
sleep 1

# a 21 x 21 of the first starter pattern, a word typed (the 15 x 15 discarded at the save question)
key ctrl+n
sleep 1
key alt+d
sleep 1
key alt+s
key Home Down Down Down Down
key alt+b alt+p Down
sleep 0.5
key Return
sleep 1.5
across 0 0; word CRAB
sleep 0.5
import -window root "$out/blocked-21$suffix.png"

# a barred 13 x 13: no blocks, bars put with "|" after a square (across: its right edge; down: its bottom edge), their
# partners under the half turn coming along, and two words typed
key ctrl+n
sleep 1
key alt+d
sleep 1
key alt+s
key Home Down Down
key alt+b
sleep 0.3
key Return
sleep 1.5
for cell in "2 0" "5 1" "8 0" "3 3" "9 2" "1 5" "6 4" "10 5" "4 6"; do
    across $cell
    key bar
done
for cell in "0 2" "3 1" "7 0" "11 2" "5 3" "2 4" "8 5" "6 6"; do
    down $cell
    key bar
done
across 0 0; word CAT
down 0 0; word COD
sleep 0.5
import -window root "$out/barred-13$suffix.png"
