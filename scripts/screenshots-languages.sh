#!/usr/bin/env bash
# Makes the README's pictures of Velmora in German and in French in docs/screenshots, from real runs under Xvfb with
# the system's language set (LANG), driven by keys (xdotool), with a small window manager (openbox):
#   main-de.png, main-fr.png                 the main window as it starts
#   new-de.png, new-fr.png                   File > New (Ctrl+N), a grid with blocks and white squares chosen
#   single-page-de.png, single-page-fr.png   a single web page of a puzzle in the language (Chromium)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"
if [[ "${1:-}" != --inside ]]; then
    source "$root/scripts/packages.sh"
    "$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" xvfb xauth xdotool openbox imagemagick chromium nodejs
    build="${BUILD_DIR:-$root/build}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target velmora export_single_page
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$build/velmora" "$scratch/velmora"
    for language in de fr; do
        # the options and messages of a first start, not the author's own
        rm -rf "$scratch/config"
        XDG_CONFIG_HOME="$scratch/config" VELMORA="$scratch/velmora" LANG="${language}_$(tr a-z A-Z <<<"$language").UTF-8" \
            LC_ALL= LANGUAGE= xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$language"
    done
    (cd "$root/tests/browser" && node screenshot-languages.mjs "$build/tests/browser/export_single_page" \
        "$out/single-page-de.png" "$out/single-page-fr.png")
    exit 0
fi

language=$2
openbox >/dev/null 2>&1 &
sleep 1
"$VELMORA" 2>/dev/null &
velmora=$!
trap 'kill $velmora 2>/dev/null || true' EXIT
sleep 4 # the splash's two seconds, and the window's first paint
window=$(xdotool search --name Velmora | tail -1)
xdotool windowactivate --sync "$window"
sleep 0.5
import -window "$window" "$out/main-$language.png"
xdotool key --delay 100 ctrl+n
sleep 1
dialog=$(xdotool search --onlyvisible --name '.' | tail -1)
# the second kind, a grid with blocks and white squares, by its letter: its symmetry and patterns come alive
case $language in
de) xdotool key --delay 100 alt+w ;; # "Schwarze und &weiße Felder"
fr) xdotool key --delay 100 alt+n ;; # "Cases &noires et cases blanches"
esac
sleep 0.5
import -window "$dialog" "$out/new-$language.png"
xdotool key Escape
