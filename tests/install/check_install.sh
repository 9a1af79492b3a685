#!/usr/bin/env bash
# What `cmake --install` puts in place, read by the desktop's own tools: the program, a desktop entry that
# desktop-file-validate accepts and that opens a puzzle file given to it, and a shared-mime-info package that
# update-mime-database turns into the types of the puzzle files Velmora opens (.ipuz, .puz, .jpz, .xd).
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "check_install: $*" >&2; exit 1; }

[[ -x "$prefix/bin/velmora" ]] || fail "bin/velmora is missing"
# the modules, in the library folder's velmora/ (lib/ or lib/<triplet>/, as GNUInstallDirs chose)
for module in preview print; do
    [[ -n "$(find "$prefix" -path "$prefix/lib*/velmora/libvelmora_$module.so" -type f)" ]] \
        || fail "the module libvelmora_$module.so is not installed in lib/velmora"
done
desktop="$prefix/share/applications/velmora.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused velmora.desktop"
grep -qx 'Exec=velmora %f' "$desktop" || fail "the desktop entry does not pass a file to velmora"
# each puzzle file's type, as the desktop entry names it and the globs of the mime database give it
types=("ipuz application/x-ipuz" "puz application/x-crossword" "jpz application/x-jpz" "xd text/x-xd-crossword")
for pair in "${types[@]}"; do
    read -r suffix type <<<"$pair"
    grep -qE "^MimeType=(.*;)?${type//./\\.};" "$desktop" || fail "the desktop entry does not name $type (*.$suffix)"
done
[[ -f "$prefix/share/icons/hicolor/48x48/apps/velmora.png" ]] || fail "the icon is missing"

# the exclusion lists built into the program ship with their licences
for licence in LICENSE-cuss.txt LICENSE-ldnoobw.txt PROVENANCE.md; do
    [[ -s "$prefix/share/doc/velmora/exclusions/$licence" ]] || fail "share/doc/velmora/exclusions/$licence is missing"
done

mime="$prefix/share/mime"
[[ -f "$mime/packages/velmora.xml" ]] || fail "share/mime/packages/velmora.xml is missing"
update-mime-database "$mime" || fail "update-mime-database refused the package"
for pair in "${types[@]}"; do
    read -r suffix type <<<"$pair"
    grep -qxF "$type:*.$suffix" "$mime/globs" || fail "*.$suffix is not $type"
done
echo "installed files are in place"
