#!/usr/bin/env bash
# Sets everything up, builds and runs every test: unit, form, end-to-end and package tests, a
# session under valgrind, then the unit and form tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure)

# One whole session of the real program under valgrind memcheck.
"$root/scripts/valgrind_session.sh" "$root/build"

"$root/scripts/build.sh" "$root/build-sanitize" -DKELMORA_SANITIZE=ON
# GTK keeps caches for the life of the process; leaks are looked for by the valgrind run.
(cd "$root/build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -L '^(unit|form)$')
