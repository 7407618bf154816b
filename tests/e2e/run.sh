#!/usr/bin/env bash
# Runs the end-to-end tests against the program named by KELMORA_BIN, in a desktop of their
# own: a private X server (Xvfb) with the openbox window manager, inside a private D-Bus
# session that carries the accessibility bus. Arguments go to pytest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

: "${KELMORA_BIN:?set KELMORA_BIN to the built kelmora program}"
KELMORA_BIN="$(realpath "$KELMORA_BIN")"
export KELMORA_BIN

# First pass: start a private session bus and come back inside it.
if [ -z "${KELMORA_E2E_SESSION:-}" ]; then
    export KELMORA_E2E_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits until a command succeeds, at most $1 seconds.
wait_until() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            echo "run.sh: timed out waiting for: $*" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until 30 test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
wait_until 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress

openbox --config-file /etc/xdg/openbox/rc.xml --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_until 30 wm_ready

# GTK programs talk to the accessibility bus unless told not to.
unset NO_AT_BRIDGE
set +e
cd "$here"
/usr/bin/python3 -m pytest -q "$@"
status=$?
set -e
exit "$status"
