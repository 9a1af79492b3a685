#!/usr/bin/env bash
# What scripts/start.sh hands to the program: every file named on its command line, as it was typed (spaces and
# all), a name that begins with "-" as "./-...". It runs here in a copy of the scripts whose build tools and program
# are stand-ins that record what they were given.
#   check_start.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "check_start: $*" >&2; exit 1; }

mkdir -p "$tree/scripts" "$tree/build" "$tree/bin" "$tree/work"
cp "$source_dir/scripts/start.sh" "$source_dir/scripts/packages.sh" "$tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/ensure-packages.sh"
printf '#!/bin/sh\nexit 0\n' >"$tree/bin/cmake"
# the program: one argument a line
printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a"; done >"%s"\n' "$tree/arguments" >"$tree/build/velmora"
chmod +x "$tree/scripts/ensure-packages.sh" "$tree/bin/cmake" "$tree/build/velmora"

cd "$tree/work"
PATH="$tree/bin:$PATH" DISPLAY=:99 "$tree/scripts/start.sh" "school puzzle.ipuz" -reverse.ipuz
expected=$'school puzzle.ipuz\n./-reverse.ipuz'
[[ "$(cat "$tree/arguments")" == "$expected" ]] || fail "the program got: $(cat "$tree/arguments")"

PATH="$tree/bin:$PATH" DISPLAY=:99 "$tree/scripts/start.sh"
[[ ! -s "$tree/arguments" ]] || fail "without a file the program got: $(cat "$tree/arguments")"
echo "start.sh passes the files it is given"
