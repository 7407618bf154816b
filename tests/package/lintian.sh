#!/usr/bin/env bash
# Runs lintian on the .changes of the source and binary packages that build_package.sh made:
# the source package, the program's package and its debug symbols. Any error or warning
# fails; informational and pedantic tags are shown.
# Usage: lintian.sh PACKAGE_DIR
set -euo pipefail
# lintian keeps its scratch files in TMPDIR: one of its own, removed afterwards.
TMPDIR="$(mktemp -d)"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
changes="$(ls "$1"/kelmora_*.changes)"
grep -q ' kelmora_[^ ]*\.dsc$' "$changes" ||
    { echo "$changes lists no source package" >&2; exit 1; }
echo "lintian $(basename "$changes"):"
sed -n 's/^ [0-9a-f]\{40\} [0-9]* \(.*\)/  \1/p' "$changes"
set +e
lintian --display-info --pedantic --fail-on error,warning "$changes" 2>&1 |
    grep -v 'running with root privileges'
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] && echo "no error, no warning"
exit "$status"
