#!/usr/bin/env bash
# Runs clang-tidy 14 with the tree's .clang-tidy over every .cpp file of core/, gui/ and preview/ (when there is
# one), in parallel; exits non-zero on any warning. Its build folder (BUILD_DIR, default build-tidy) holds the
# compile commands and the files moc generates (which CMake makes after building the core and gui libraries).
# TIDY_JOBS sets how many files are checked at once (default: one a core); extra arguments go to run-clang-tidy-14.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" clang-tidy-14

build="${BUILD_DIR:-$root/build-tidy}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DVELMORA_BENCHMARKS=OFF >/dev/null
# every target's moc files
mapfile -t autogen < <(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_autogen\): phony$/\1/p')
cmake --build "$build" --target "${autogen[@]}" >/dev/null

folders=()
for folder in core gui preview; do
    if [[ -d "$root/$folder" ]]; then
        folders+=("$folder")
    fi
done
# run-clang-tidy-14 takes the files as regular expressions over the compile commands' paths, which start with the
# source folder as CMake has it
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
escaped=$(printf '%s' "$source_dir" | sed 's/[][\.*^$+?(){}|]/\\&/g')
layers="^$escaped/($(IFS='|'; echo "${folders[*]}"))/"
# clang-tidy counts the warnings it hides in Qt's and the system's headers on stderr: only the rest is shown.
run-clang-tidy-14 -p "$build" -j "${TIDY_JOBS:-$(nproc)}" -quiet -header-filter="$layers" "$@" "$layers.*\\.cpp\$" \
    2> >(grep -v '^[0-9]* warnings\? generated\.$' >&2)
