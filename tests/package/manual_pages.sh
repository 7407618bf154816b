#!/usr/bin/env bash
# Every manual page formats without a warning, through man and through groff.
# Usage: manual_pages.sh PAGE...
set -euo pipefail
status=0
for page in "$@"; do
    # man runs preconv, so the German page's UTF-8 is read as such.
    from_man="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)"
    from_groff="$(groff -K utf8 -man -ww -z "$page" 2>&1)"
    if [ -n "$from_man$from_groff" ]; then
        echo "$page:" >&2
        [ -z "$from_man" ] || echo "man: $from_man" >&2
        [ -z "$from_groff" ] || echo "groff: $from_groff" >&2
        status=1
    else
        echo "$page: no warnings"
    fi
done
exit "$status"
