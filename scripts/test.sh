#!/usr/bin/env bash
# Sets everything up, builds and runs every test: unit, form, end-to-end and package tests, a
# session under valgrind, then the unit and form tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# The run has a temporary folder (TMPDIR) and a home (HOME and the XDG folders) of its own;
# it fails when a test leaves anything in them, or changes the installed packages.
# Options are passed to the main CTest run, e.g. -LE trixie to leave out the fresh Debian 13.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" --test

run="$(mktemp -d "${TMPDIR:-/tmp}/kelmora-test-run.XXXXXX")"
trap 'rm -rf "$run"' EXIT
mkdir "$run/tmp" "$run/home"
export TMPDIR="$run/tmp" HOME="$run/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
unset XDG_RUNTIME_DIR
packages_before="$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture} ${Version}\n')"
apt_before="$(find /etc/apt -printf '%p %s %T@\n' | sort)"

"$root/scripts/build.sh" "$root/build" -DKELMORA_BUILD_TESTS=ON
# No test may hang: every entry has a timeout of its own.
(cd "$root/build" && ctest --show-only=json-v1) | python3 -c '
import json, sys
untimed = [t["name"] for t in json.load(sys.stdin)["tests"]
           if not any(p["name"] == "TIMEOUT" for p in t.get("properties", []))]
if untimed:
    sys.exit("test.sh: CTest entries without a TIMEOUT: " + ", ".join(untimed))
'
(cd "$root/build" && ctest --output-on-failure "$@")

# One whole session of the real program under valgrind memcheck.
"$root/scripts/valgrind_session.sh" "$root/build"

"$root/scripts/build.sh" "$root/build-sanitize" -DKELMORA_SANITIZE=ON -DKELMORA_BUILD_TESTS=ON
# GTK keeps caches for the life of the process; leaks are looked for by the valgrind run.
(cd "$root/build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -L '^(unit|form)$')

# The machine as the tests found it.
status=0
left="$(find "$TMPDIR" "$HOME" -mindepth 1)"
if [ -n "$left" ]; then
    echo "test.sh: the tests left these behind:" >&2
    echo "$left" >&2
    status=1
fi
if [ "$packages_before" != "$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture} ${Version}\n')" ] ||
    [ "$apt_before" != "$(find /etc/apt -printf '%p %s %T@\n' | sort)" ]; then
    echo "test.sh: the tests changed the installed packages or /etc/apt" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "test.sh: every test passed; nothing left behind"
exit "$status"
