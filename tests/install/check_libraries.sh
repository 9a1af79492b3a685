#!/usr/bin/env bash
# The program starts without Qt Network and Qt Print Support: only its modules need them, the preview module Qt
# Network and the print module Qt Print Support (as readelf -d reads their NEEDED entries).
#   check_libraries.sh PROGRAM MODULE_DIR
set -euo pipefail
program=$1
modules=$2
fail() { echo "check_libraries: $*" >&2; exit 1; }
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

program_needs=$(needed "$program")
grep -q '^libQt6Widgets\.so' <<<"$program_needs" || fail "$program does not list libQt6Widgets: $program_needs"
for library in libQt6Network libQt6PrintSupport; do
    if grep -q "^$library\.so" <<<"$program_needs"; then
        fail "$program needs $library"
    fi
done
needed "$modules/libvelmora_preview.so" | grep -q '^libQt6Network\.so' || fail "the preview module needs no libQt6Network"
needed "$modules/libvelmora_print.so" | grep -q '^libQt6PrintSupport\.so' \
    || fail "the print module needs no libQt6PrintSupport"
echo "the program loads Qt Network and Qt Print Support through its modules only"
