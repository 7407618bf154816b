#!/usr/bin/env bash
# Runs a command as a Wayland client of its own headless weston compositor:
# GDK_BACKEND=wayland, WAYLAND_DISPLAY set, no X display. Exits with the command's status.
set -euo pipefail

runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket="kelmora-$$"
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$runtime"
# An output as large as the X tests' screen (weston's own 1024x640 would not hold the main
# window, which would then take the output's size and scroll).
weston --backend=headless-backend.so --width=1280 --height=1024 --socket="$socket" \
    --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!
deadline=$((SECONDS + 30))
until [ -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || ((SECONDS >= deadline)); then
        echo "run_wayland.sh: weston did not start" >&2
        cat "$runtime/weston.log" >&2 || true
        exit 1
    fi
    sleep 0.1
done

unset DISPLAY
export GDK_BACKEND=wayland WAYLAND_DISPLAY="$socket"
set +e
"$@"
status=$?
set -e
exit "$status"
