#!/usr/bin/env bash
# Builds the Debian package from the build folder into a scratch folder and runs lintian on
# it: any error or warning fails; informational and pedantic tags are shown.
# Usage: lintian.sh BUILD_DIR
set -euo pipefail
build="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb="$(ls "$work"/kelmora_*.deb)"
echo "lintian $(basename "$deb")"
set +e
lintian --info --pedantic --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges'
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] && echo "no error, no warning"
exit "$status"
