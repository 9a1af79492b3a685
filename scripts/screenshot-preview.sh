#!/usr/bin/env bash
# Takes the README's picture of File > Print Preview: starts the built Velmora on PUZZLE under a virtual X screen
# (xvfb-run), opens the preview from the File menu with the keyboard (xdotool), ticks "Name and date line" in the
# print options and photographs the screen (ImageMagick's import), cut to the preview. Not part of the tests.
#
#   scripts/screenshot-preview.sh PUZZLE.ipuz OUT.png
#
# Needs the packages xvfb, xauth, xdotool and imagemagick. Velmora runs with a configuration folder of its own, so
# the user's options stay as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# inside the virtual screen: the script again, with --inside PUZZLE OUT HOME
if [[ ${1:-} == --inside ]]; then
    puzzle=$2 out=$3 home=$4
    HOME="$home" XDG_CONFIG_HOME="$home/.config" "$root/build/velmora" "$puzzle" &
    velmora=$!
    window=""
    for _ in $(seq 50); do
        window=$(xdotool search --name "$(basename "$puzzle")" 2>/dev/null | head -1) && [[ -n $window ]] && break
        sleep 0.2
    done
    sleep 3 # the splash screen
    xdotool windowfocus --sync "$window"
    xdotool key --window "$window" alt+f
    sleep 0.5
    xdotool key v
    sleep 1.5
    # the print options: A4, the puzzle and its answer key; Tab twice to "Name and date line", tick it, OK
    xdotool key Tab Tab space Return
    sleep 3
    # the screen around the dialog is black, without a window manager: cut it off
    import -window root png:- | convert - -trim +repage "$out"
    kill "$velmora"
    exit 0
fi

if [[ $# -ne 2 ]]; then
    echo "usage: $0 PUZZLE.ipuz OUT.png" >&2
    exit 2
fi
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install xvfb xauth xdotool imagemagick" >&2; exit 1; }
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$(realpath "$1")" "$(realpath -m "$2")" "$home"
echo "wrote $2"
