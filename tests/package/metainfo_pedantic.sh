#!/usr/bin/env bash
# appstreamcli's pedantic validation leaves only the notes explained below.
# Usage: metainfo_pedantic.sh METAINFO
set -euo pipefail
# The component id must be the desktop entry's name, de.kelmora.Kelmora, which the windows
# carry as their class and application id; the capital K is the usual reverse-DNS form.
explained='^P: de\.kelmora\.Kelmora:[0-9]+: cid-contains-uppercase-letter de\.kelmora\.Kelmora$'
# <developer> replaces the deprecated <developer_name> from AppStream 1.0 on; Debian 12's
# validator (0.16) is older than the element and names it unknown, as information only.
if appstreamcli --version | grep -q 'AppStream version: 0\.'; then
    explained="$explained"'|^I: de\.kelmora\.Kelmora:[0-9]+: unknown-tag developer$'
fi

set +e
out="$(appstreamcli validate --pedantic --no-net --no-color "$1" 2>&1)"
status=$?
set -e
echo "$out"
[ "$status" -eq 0 ] || exit "$status"
unexplained="$(echo "$out" | grep -E '^[EWIP]: ' | grep -Ev "$explained" || true)"
if [ -n "$unexplained" ]; then
    echo "FAIL: notes without an explanation:" >&2
    echo "$unexplained" >&2
    exit 1
fi
