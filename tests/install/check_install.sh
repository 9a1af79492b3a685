#!/usr/bin/env bash
# What `cmake --install` puts in place, read by the desktop's own tools: the program, a desktop entry that
# desktop-file-validate accepts and that opens a puzzle file given to it, and a shared-mime-info package that
# update-mime-database turns into the type of *.ipuz.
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
grep -qx 'MimeType=application/x-ipuz;' "$desktop" || fail "the desktop entry does not name the puzzle type"
[[ -f "$prefix/share/icons/hicolor/48x48/apps/velmora.png" ]] || fail "the icon is missing"

# the exclusion lists built into the program ship with their licences
for licence in LICENSE-cuss.txt LICENSE-ldnoobw.txt PROVENANCE.md; do
    [[ -s "$prefix/share/doc/velmora/exclusions/$licence" ]] || fail "share/doc/velmora/exclusions/$licence is missing"
done

mime="$prefix/share/mime"
[[ -f "$mime/packages/velmora.xml" ]] || fail "share/mime/packages/velmora.xml is missing"
update-mime-database "$mime" || fail "update-mime-database refused the package"
grep -qx 'application/x-ipuz:\*\.ipuz' "$mime/globs" || fail "*.ipuz is not application/x-ipuz"
echo "installed files are in place"
