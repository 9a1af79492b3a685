#!/usr/bin/env bash
# Makes the word tools' pictures in docs/screenshots from a real run of Velmora under Xvfb with SCOWL's lists,
# driven by keys and clicks as an author gives them (xdotool), on the empty American 15 x 15 of bench/grids:
#   words-deadend.png    "STQX" typed into 1 Across: a slot no word fits, red
#   words-suggest.png    "DAG" typed into 7 Across: the suggestions by score, then by what they leave their
#                        crossings (the Leaves column), an excluded word marked and last
#   words-progress.png   Grid > Autofill's box a moment after it starts, with the best fill so far
#   words-filled.png     the grid after "Use This Fill", the fill's scores in the status bar
#   words-lists.png      Grid > Word Lists…
#   words-languages.png  its Add Language List menu: Debian's lists of the other languages
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ "${1:-}" != --inside ]]; then
    source "$root/scripts/packages.sh"
    "$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" xvfb xauth xdotool openbox imagemagick
    build="${BUILD_DIR:-$root/build}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target velmora
    # the options of a first start, but for a budget long enough to show the box
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$build/velmora" "$scratch/velmora"
    mkdir -p "$scratch/config/velmora"
    printf '{"words": {"autofillSeconds": 30}}\n' >"$scratch/config/velmora/options.json"
    # the grid as an .ipuz file: "#" a block, 0 a white square without a letter
    {
        printf '{"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],\n'
        printf ' "dimensions": {"width": 15, "height": 15}, "puzzle": [\n'
        sep=''
        while IFS= read -r line; do
            row=$(sed -e 's/#/"#",/g' -e 's/\./0,/g' -e 's/,$//' <<<"$line")
            printf '%s  [%s]' "$sep" "$row"
            sep=$',\n'
        done <"$root/bench/grids/american-15x15.txt"
        printf '],\n "clues": {"Across": [], "Down": []}}\n'
    } >"$scratch/american.ipuz"
    export XDG_CONFIG_HOME="$scratch/config" VELMORA="$scratch/velmora" PUZZLE="$scratch/american.ipuz" LANG=C.UTF-8
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside
    exit 0
fi

out="$root/docs/screenshots"
openbox >/dev/null 2>&1 &
sleep 1
"$VELMORA" "$PUZZLE" 2>/dev/null &
velmora=$!
trap 'kill $velmora 2>/dev/null || true' EXIT
sleep 6 # the splash's two seconds, the window's first paint and SCOWL's lists read
window=$(xdotool search --name 'american.ipuz' | tail -1)
xdotool windowactivate --sync "$window"
xdotool windowsize --sync "$window" 1000 720
xdotool windowmove --sync "$window" 0 0
sleep 0.5
# the window with the boxes and menus over it: the part of the screen it takes
shot() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # with its title bar, above the position xdotool gives
    import -window root -crop "${WIDTH}x$((HEIGHT + Y))+0+0" +repage "$1"
}

key() { xdotool key --delay 30 "$@"; }

# a dead end: no word of the lists fits 1 Across after STQX
xdotool type --delay 60 stqx
sleep 0.8
import -window "$window" "$out/words-deadend.png"
key BackSpace BackSpace BackSpace BackSpace BackSpace

# 7 Across starts at the eighth square of the first row
key Right Right Right Right Right Right Right
xdotool type --delay 60 dag
sleep 0.8
import -window "$window" "$out/words-suggest.png"
key BackSpace BackSpace BackSpace BackSpace

key ctrl+shift+f
sleep 2.5
shot "$out/words-progress.png"
key alt+u
sleep 1.5
import -window "$window" "$out/words-filled.png"


# Grid > Word Lists…, with its exclusion switch, the words allowed all the same and Autofill's time
key alt+g
sleep 0.3
key l
sleep 1
shot "$out/words-lists.png"
key alt+g
sleep 1
shot "$out/words-languages.png"
key Escape
sleep 0.3
key Escape
