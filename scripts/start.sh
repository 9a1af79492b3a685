#!/usr/bin/env bash
# Builds Velmora (installing what is missing) and starts it.
#   start.sh [FILE]    FILE: a puzzle file (.ipuz or .puz) to open
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velmora

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Velmora is built ($build/velmora), but there is no display to show its window on."
    echo "Run it on a desktop session, or under a virtual display:  xvfb-run -a $build/velmora"
    exit 1
fi
# A name that begins with "-" goes as "./-...", so that Qt never takes a file for one of its options (-style, ...).
files=()
for file in "$@"; do
    [[ $file == -* ]] && file="./$file"
    files+=("$file")
done
exec "$build/velmora" "${files[@]}"
