#!/usr/bin/env bash
# Autofill beside Qxw's filler on the block patterns of published puzzles (bench/grids/published, sources in its
# PROVENANCE.md), at minimum scores 30, 40, 50 and 60, over SCOWL's American lists with every level. Qxw (Debian's
# qxw, installed here for this comparison only; it is no build or test dependency) runs in batch mode, `qxw -b`,
# with no word twice, on the very words Autofill may use at that minimum (its dictionaries carry no scores), for at
# most QXW_SECONDS (default 10) seconds. Autofill runs bench/fill_grid with its default budget (3 s) and seed.
# Each case runs RUNS times (default 3); the table gives each one's median time to a fill (Qxw's whole run, the
# time to Autofill's first fill), then the counts of the cases each filled and the median of those medians.
# Autofill also leaves out a word with an S more or less than another entry, which Qxw allows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" qxw

build="${BUILD_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target fill_grid >/dev/null
fill="$build/bench/fill_grid"
qxw=$(command -v qxw || echo /usr/games/qxw)
runs="${RUNS:-3}"
limit="${QXW_SECONDS:-10}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# the median of the numbers on stdin, "-" counted as longer than any
median() {
    sort -g | awk '{ v[NR] = $1 } END { m = v[int((NR + 1) / 2)]; print (m == "" || m == "inf") ? "-" : m }'
}

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

printf '%-22s %4s  %10s  %10s  %s\n' "pattern" "min" "Qxw ms" "Autofill ms" "Autofill's fill (lowest/mean)"
results="$work/results"
: >"$results"
for score in 30 40 50 60; do
    "$fill" --min "$score" --export-words "$work/words-$score.txt"
    for grid in "$root"/bench/grids/published/*.txt; do
        name=$(basename "$grid" .txt)
        "$fill" --deck "$work/$name.qxd" "$grid"
        : >"$work/qxw-times"
        : >"$work/fill-times"
        scores="-"
        for ((run = 0; run < runs; run++)); do
            start=$(now_ms)
            if timeout "$limit" "$qxw" -b -d "$work/words-$score.txt" "$work/$name.qxd" >"$work/qxw-out" 2>&1; then
                echo $(($(now_ms) - start)) >>"$work/qxw-times"
            else
                echo inf >>"$work/qxw-times"
            fi
            line=$("$fill" --min "$score" "$grid")
            if [[ "$line" == *" filled "* ]]; then
                sed -n 's/.* first_ms=\([0-9]*\) .*/\1/p' <<<"$line" >>"$work/fill-times"
                scores=$(sed -n 's/.* fill_lowest=\([0-9]*\) fill_mean=\([0-9.]*\) .*/\1\/\2/p' <<<"$line")
            else
                echo inf >>"$work/fill-times"
                scores=$(awk '{ print $3 }' <<<"$line")
            fi
        done
        qxw_ms=$(median <"$work/qxw-times")
        fill_ms=$(median <"$work/fill-times")
        printf '%-22s %4s  %10s  %10s  %s\n' "$name" "$score" "$qxw_ms" "$fill_ms" "$scores"
        echo "$qxw_ms $fill_ms" >>"$results"
    done
done

cases=$(wc -l <"$results")
qxw_filled=$(awk '$1 != "-"' "$results" | wc -l)
fill_filled=$(awk '$2 != "-"' "$results" | wc -l)
both_missed=$(awk '$1 != "-" && $2 == "-"' "$results" | wc -l)
echo
echo "cases: $cases; filled by Qxw within ${limit} s: $qxw_filled; by Autofill within its budget: $fill_filled;" \
    "filled by Qxw but not by Autofill: $both_missed"
echo "median of the per-case medians (the cases each filled): Qxw $(awk '$1 != "-" { print $1 }' "$results" | median) ms," \
    "Autofill $(awk '$2 != "-" { print $2 }' "$results" | median) ms"
