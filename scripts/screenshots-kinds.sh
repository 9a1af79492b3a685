#!/usr/bin/env bash
# Makes the pictures of the grid kinds in docs/screenshots from real runs of Velmora under Xvfb, driven by keys as
# an author types them (xdotool), with a small window manager (openbox):
#   kinds-barred.png       a barred 11 x 11 of another tool (tests/corpus) with its bars
#   kinds-rebus-entry.png  File > New, Bars (cryptic), 10 x 10: bars placed with "|", words typed, Insert's entry
#                          open on a square with HEART typed into it
#   kinds-rebus.png        the same grid after Return: the rebus square's letters drawn smaller
#   kinds-own-numbers.png  a coded puzzle of another tool with its own numbers, and the question a block asks
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ "${1:-}" != --inside ]]; then
    source "$root/scripts/packages.sh"
    "$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" xvfb xauth xdotool openbox imagemagick
    build="${BUILD_DIR:-$root/build}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target velmora
    # the messages and options of a first start, not the author's own
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$build/velmora" "$scratch/velmora"
    export XDG_CONFIG_HOME="$scratch/config" VELMORA="$scratch/velmora" LANG=C.UTF-8
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside
    exit 0
fi

out="$root/docs/screenshots"
corpus="$root/tests/corpus"
openbox >/dev/null 2>&1 &
sleep 1
key() { xdotool key --delay 15 "$@"; }
word() { xdotool type --delay 20 "$1"; }
# starts Velmora on the file (none for a new puzzle) and activates its window; run() stops it
velmora=
run() {
    "$VELMORA" "$@" 2>/dev/null &
    velmora=$!
    sleep 4 # the splash's two seconds, and the window's first paint
    window=$(xdotool search --name Velmora | tail -1)
    xdotool windowactivate --sync "$window"
    sleep 0.5
}
stop() {
    kill "$velmora" 2>/dev/null || true
    wait "$velmora" 2>/dev/null || true
    sleep 0.5
}
trap stop EXIT

run "$corpus/crossword-compiler/11x11-barred.ipuz"
import -window "$window" "$out/kinds-barred.png"
stop

run
key ctrl+n
sleep 1
key alt+r
sleep 0.3
key Return
sleep 1
# ROBIN across the top with a bar after it, then HEART as one square below its first letter
word ROBIN
key bar
key Down
word AT
key Left Left Down
key Insert
sleep 0.3
word heart
sleep 0.3
import -window "$window" "$out/kinds-rebus-entry.png"
key Return
sleep 0.3
import -window "$window" "$out/kinds-rebus.png"
stop

run "$corpus/kotwords/coded.ipuz"
key period
sleep 1
import -window root "$out/kinds-own-numbers.png"
key Escape
stop
