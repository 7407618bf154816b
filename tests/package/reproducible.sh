#!/usr/bin/env bash
# The packages build reproducibly: builds the binary packages a second time from the same
# sources, in another folder (another name, deeper), later, under another time zone, locale
# and umask, and compares each .deb byte for byte with the first build's. Both builds take
# their time stamps from debian/changelog (dpkg-buildpackage sets SOURCE_DATE_EPOCH from it).
# The second build skips the unit tests (nocheck), which by Debian's rules must not change
# what the packages hold; so it is quicker and shows that too. When a package differs,
# diffoscope shows where.
# Usage: reproducible.sh PACKAGE_DIR   (the first build, made by build_package.sh)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
first="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

folder="$work/another/and/longer/folder"
mkdir -p "$folder"
(
    umask 0002
    export TMPDIR="$folder" TZ=UTC-14 LC_ALL=C.UTF-8 LANG=C.UTF-8
    export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
    "$here/../../scripts/build_package.sh" "$work/second" -b -Pnocheck
) >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }

status=0
compared=0
for deb in "$first"/*.deb; do
    name="$(basename "$deb")"
    second="$work/second/$name"
    compared=$((compared + 1))
    if [ ! -f "$second" ]; then
        echo "FAIL: the second build made no $name"
        status=1
    elif cmp -s "$deb" "$second"; then
        echo "identical: $name ($(sha256sum <"$deb" | cut -c1-16)…)"
    else
        echo "FAIL: $name differs between the two builds:"
        diffoscope --text - "$deb" "$second" | head -n 200 || true
        status=1
    fi
done
[ "$compared" -gt 0 ] || { echo "FAIL: no package in $first"; exit 1; }
exit "$status"
