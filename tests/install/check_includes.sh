#!/usr/bin/env bash
# .ci/check-includes on copies of the tree's sources: the copy as it is passes; each planted include below breaks a
# rule, and the checker exits non-zero naming what broke it; an include the layers allow still passes.
# usage: check_includes.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $source_dir is no git work tree, which the checker reads its files from"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/tree"
mkdir "$copy"
# the layers' sources and the checker, as they are in the work tree (new files too)
(cd "$source_dir" && git ls-files --cached --others --exclude-standard -- core gui preview .ci) | while read -r file; do
    [[ -f "$source_dir/$file" ]] || continue
    mkdir -p "$copy/$(dirname "$file")"
    cp -p "$source_dir/$file" "$copy/$file"
done
git -C "$copy" init -q
git -C "$copy" add -A
git -C "$copy" -c user.name=check -c user.email=check@localhost -c commit.gpgsign=false commit -qm tree

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# runs the checker in the copy; sets output and code
check() {
    code=0
    output=$("$copy/.ci/check-includes" 2>&1) || code=$?
}

# back to the tree as copied
restore() {
    git -C "$copy" reset -q --hard
    git -C "$copy" clean -fdq
}

# adds '#include "$2"' to the file $1 of the copy (created when missing), as a file the checker sees
plant() {
    mkdir -p "$copy/$(dirname "$1")"
    echo "#include \"$2\"" >>"$copy/$1"
    git -C "$copy" add "$1"
}

# the planted loops are loops only while these includes are there
requires() {
    grep -q "^#include \"$2\"" "$copy/$1" || fail "$1 no longer includes $2: choose another pair for the loops"
}
requires gui/puzzle/LetterGridWidget.cpp gui/Look.h
requires core/formats/ipuz/IpuzWriter.cpp core/Error.h
requires core/formats/ipuz/IpuzReader.cpp core/puzzle/ClueMarkup.h

check
[[ $code -eq 0 && -z "$output" ]] || fail "the tree as it is: exit $code, $output"

# Each case: its name | what is planted, FILE=INCLUDED for the line '#include "INCLUDED"' added to FILE (created
# when missing), several apart by ";;" | the checker's expected exit | what its output must name, extended regular
# expressions apart by ";;". Every case also has preview/Planted.h, which includes only the core, as the preview
# library does.
cases=(
    'a loop between gui/ and gui/puzzle|gui/Look.h=gui/puzzle/LetterGridWidget.h|1|in a loop;;^tsort: gui$;;^tsort: gui/puzzle$'
    'a loop between core/ and core/puzzle|core/Error.h=core/puzzle/Puzzle.h|1|in a loop;;^tsort: core$;;^tsort: core/puzzle$'
    'core/ including gui/|core/Error.h=gui/Dialogs.h|1|^core/ must not include preview/ or gui/ ;;^core/Error\.h:[0-9]+:#include "gui/Dialogs\.h"$'
    'core/ including preview/|core/FileWriter.h=preview/Planted.h|1|^core/ must not include ;;^core/FileWriter\.h:[0-9]+:#include "preview/Planted\.h"$'
    'preview/ including gui/|preview/Planted.h=gui/Dialogs.h|1|^preview/ must not include gui/ \(;;^preview/Planted\.h:[0-9]+:#include "gui/Dialogs\.h"$'
    'a loop between preview/ and gui/puzzle|preview/Planted.h=gui/puzzle/LetterGridWidget.h;;gui/puzzle/LetterGridWidget.cpp=preview/Planted.h|1|in a loop;;^tsort: preview$;;^tsort: gui/puzzle$'
    'gui/ including preview/|gui/Look.h=preview/Planted.h;;gui/puzzle/LetterGridWidget.cpp=preview/Planted.h|0|'
    'core/puzzle including core/formats|core/puzzle/Puzzle.h=core/formats/PuzzleFormats.h|1|^core/puzzle/ must not include core/formats/;;^core/puzzle/Puzzle\.h:[0-9]+:#include "core/formats/PuzzleFormats\.h"$;;in a loop;;^tsort: core/formats$;;^tsort: core/puzzle$'
    'core/puzzle including a format|core/puzzle/PuzzleDocument.cpp=core/formats/ipuz/IpuzWriter.h|1|^core/puzzle/ must not include core/formats/;;^core/puzzle/PuzzleDocument\.cpp:[0-9]+:#include "core/formats/ipuz/IpuzWriter\.h"$'
    'a format including gui/|core/formats/ipuz/IpuzReader.cpp=gui/Dialogs.h|1|^core/ must not include preview/ or gui/ ;;^core/formats/ipuz/IpuzReader\.cpp:[0-9]+:#include "gui/Dialogs\.h"$'
    'a format including another|core/formats/puz/PuzReader.cpp=core/formats/ipuz/IpuzReader.h|1|^core/formats/puz/ must not include the other folders of core/formats/ \(core/formats/ipuz, core/formats/jpz, core/formats/xd\);;^core/formats/puz/PuzReader\.cpp:[0-9]+:#include "core/formats/ipuz/IpuzReader\.h"$'
    'a loop between core/formats/ipuz and core/webexport|core/formats/ipuz/IpuzWriter.cpp=core/webexport/PageText.h;;core/webexport/PageText.cpp=core/formats/ipuz/IpuzWriter.h|1|in a loop;;^tsort: core/formats$;;^tsort: core/webexport$'
    'a new format beside the others|core/formats/xd/XdReader.cpp=core/formats/Refusals.h;;core/formats/xd/XdReader.cpp=core/puzzle/Puzzle.h;;core/formats/PuzzleFormats.cpp=core/formats/xd/XdReader.h|0|'
)
for row in "${cases[@]}"; do
    IFS='|' read -r name plants expected patterns <<<"$row"
    restore
    plant preview/Planted.h core/Error.h
    while read -r planted; do
        plant "${planted%%=*}" "${planted#*=}"
    done <<<"${plants//;;/$'\n'}"
    check
    [[ $code -eq $expected ]] || fail "$name: exit $code, not $expected: $output"
    [[ $expected -ne 0 || -z "$output" ]] || fail "$name: passed with output: $output"
    while read -r pattern; do
        [[ -z "$pattern" ]] && continue
        grep -qE -- "$pattern" <<<"$output" || fail "$name: the output names no /$pattern/: $output"
    done <<<"${patterns//;;/$'\n'}"
done

if ((failures > 0)); then
    echo "$failures failed"
    exit 1
fi
echo "the include rules hold, and break where planted"
