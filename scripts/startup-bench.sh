#!/usr/bin/env bash
# Times the start-up to the first window: Velmora to its splash against two floor programs of bench/startup (an
# empty window; a window with one label, fonts included). Each program is run RUNS times (15 unless told),
# interleaved, under a private Xvfb, and ends itself at its first window's paint (the start-up probe,
# gui/StartupProbe.h); a watcher (bench/startup/map_watcher.cpp), another client of the X server, starts it and sees
# when its first window is mapped. Prints the medians of the time to that map, of the wall time to that paint and of
# the peak resident memory, with Velmora's ratios to the label window by both measures and its memory over it.
#   scripts/startup-bench.sh          (builds the programs in BUILD_DIR, build/ unless told)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
runs="${RUNS:-15}"

if [[ -z "${STARTUP_BENCH_DISPLAY:-}" ]]; then
    source "$root/scripts/packages.sh"
    "$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" xvfb xauth time libxcb1-dev
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$build" --target velmora velmora_modules startup_empty_window startup_label_window \
        startup_map_watcher >/dev/null
    STARTUP_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

programs=("$build/bench/startup/startup_empty_window" "$build/bench/startup/startup_label_window" "$build/velmora")
names=("empty window" "label window" "velmora (splash)")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# a home and runtime folder of the benchmark's own: no settings or caches of the user's are read
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

# one run of program i: appends "map-microseconds paint-microseconds kilobytes" to $work/i
run() {
    local i=$1 times
    times=$(HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" VELMORA_STARTUP_PROBE=1 QT_QPA_PLATFORM=xcb \
        "$build/bench/startup/startup_map_watcher" /usr/bin/time -f %M -o "$work/rss" "${programs[$i]}" 2>/dev/null \
        </dev/null)
    echo "$times $(cat "$work/rss")" >>"$work/$i"
}

# one run of each first, not counted: the disk cache and the X server warmed for all alike
for i in 0 1 2; do run "$i"; done
rm -f "$work"/[012]
for ((r = 0; r < runs; ++r)); do
    for i in 0 1 2; do run "$i"; done
done

# median of column c of file f (microseconds or kilobytes)
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

declare -a map paint kb
for i in 0 1 2; do
    map[$i]=$(median "$work/$i" 1)
    paint[$i]=$(median "$work/$i" 2)
    kb[$i]=$(median "$work/$i" 3)
done
echo "Start-up to the first window mapped on the X server and to its first paint, median of $runs interleaved runs under Xvfb"
printf '%-18s %10s %10s %12s %12s %14s\n' program "map (ms)" "paint (ms)" "map × label" "paint × label" "peak RSS (MB)"
for i in 0 1 2; do
    awk -v n="${names[$i]}" -v m="${map[$i]}" -v lm="${map[1]}" -v t="${paint[$i]}" -v l="${paint[1]}" -v k="${kb[$i]}" \
        'BEGIN {printf "%-18s %10.1f %10.1f %12.2f %12.2f %14.1f\n", n, m / 1000, t / 1000, m / lm, t / l, k / 1024}'
done
awk -v m="${map[2]}" -v lm="${map[1]}" -v t="${paint[2]}" -v l="${paint[1]}" -v k="${kb[2]}" -v lk="${kb[1]}" 'BEGIN {
    printf "velmora: %.2f × the label window by the map, %.2f × by the first paint (goal ≤ 1.25 by both), %.1f MB over it (goal ≤ 6)\n", m / lm, t / l, (k - lk) / 1024 }'
