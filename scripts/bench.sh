#!/usr/bin/env bash
# Builds the benchmarks in bench/ (Release) into build-bench and runs each of them.
# Extra arguments go to every benchmark, e.g. --benchmark_filter=Page or --benchmark_repetitions=5.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}"

build="${BUILD_DIR:-$root/build-bench}"
benchmarks=(bench_clues bench_pages bench_singlepage bench_settings bench_files bench_formats bench_window bench_editor bench_cluepanel bench_print bench_preview
    bench_words bench_suggestions bench_patterns)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target "${benchmarks[@]}"
for benchmark in "${benchmarks[@]}"; do
    "$build/bench/$benchmark" "$@"
done
