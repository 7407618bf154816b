#!/usr/bin/env bash
# One end-to-end session of the real program under valgrind memcheck: every button of both
# pages, a yeast profile, the error report, the About window and "Beenden". Fails on any
# invalid read or write and on any block definitely lost from Kelmora's own code; the
# toolkit's own allocations are suppressed by tests/valgrind/gtk.supp (each entry explained).
# Usage: scripts/valgrind_session.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

log="$build/valgrind-session.log"
cat >"$work/kelmora" <<WRAPPER
#!/usr/bin/env bash
exec valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \\
    --errors-for-leak-kinds=definite --error-exitcode=99 \\
    --suppressions="$root/tests/valgrind/gtk.supp" --num-callers=40 \\
    --log-file="$log" "$build/app/kelmora" "\$@"
WRAPPER
chmod +x "$work/kelmora"

# GTK under valgrind starts in tens of seconds; every wait of the driver gets longer.
KELMORA_E2E_TIMEOUT=180 KELMORA_BIN="$work/kelmora" \
    "$root/tests/e2e/run.sh" valgrind_session.py

# The session ended with "Beenden"; valgrind's verdict is in its log.
grep -E "ERROR SUMMARY|definitely lost|Invalid (read|write)" "$log" || true
if grep -qE "Invalid (read|write)" "$log" || ! grep -q "ERROR SUMMARY: 0 errors" "$log"; then
    echo "valgrind found errors: see $log" >&2
    exit 1
fi
echo "valgrind: clean ($log)"
