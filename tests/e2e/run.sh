#!/usr/bin/env bash
# Runs the end-to-end tests against the program named by KELMORA_BIN, in a desktop of their
# own: a private X server (Xvfb) with the openbox window manager, inside a private D-Bus
# session that carries the accessibility bus. Arguments go to pytest.
# KELMORA_E2E_SCREEN sets the screen (default 1280x1024x24), KELMORA_E2E_WM the window manager:
# openbox (the default) or fluxbox, which opens windows where the program asks.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

: "${KELMORA_BIN:?set KELMORA_BIN to the built kelmora program}"
KELMORA_BIN="$(realpath "$KELMORA_BIN")"
export KELMORA_BIN

# First pass: a home, XDG folders and settings of the session's own, removed with it, then a
# private session bus (whose services start in that home), and back inside it. The program
# under test neither reads the user's settings and recent files nor writes there.
if [ -z "${KELMORA_E2E_SESSION:-}" ]; then
    export KELMORA_E2E_SESSION=1
    home="$(mktemp -d)"
    trap 'rm -rf "$home"' EXIT
    export HOME="$home" GSETTINGS_BACKEND=memory
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
    set +e
    dbus-run-session -- "$0" "$@"
    status=$?
    set -e
    exit "$status"
fi

work="$(mktemp -d)"
pids=()
# A temporary folder of the session's own, removed with it.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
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
            tail -n 20 "$work"/*.log >&2 || true
            return 1
        fi
        sleep 0.1
    done
}

# A display number of our own, picked at random among high ones: other sessions start their
# servers at low numbers, and the accessibility bus is named after the display too.
server_up() { kill -0 "$1" && xprop -root >/dev/null; }
for attempt in $(seq 20); do
    number=$((200 + RANDOM % 800))
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    export DISPLAY=":$number"
    # -noreset: the server would reset whenever its last client leaves, refusing new ones
    # for a moment.
    Xvfb "$DISPLAY" -screen 0 "${KELMORA_E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
        2>"$work/xvfb.log" &
    xvfb=$!
    deadline=$((SECONDS + 30))
    until server_up "$xvfb" 2>/dev/null || ! kill -0 "$xvfb" 2>/dev/null || ((SECONDS >= deadline)); do
        sleep 0.1
    done
    if server_up "$xvfb" 2>/dev/null; then
        pids+=("$xvfb")
        break
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    unset xvfb
done
if [ -z "${xvfb:-}" ]; then
    echo "run.sh: cannot start Xvfb" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
wait_until 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress

case "${KELMORA_E2E_WM:-openbox}" in
openbox)
    openbox --config-file /etc/xdg/openbox/rc.xml --sm-disable >"$work/wm.log" 2>&1 &
    ;;
fluxbox)
    # With its default settings, kept in a home of its own; it leaves the screen's background
    # alone (setting it fails here, with a message window).
    mkdir -p "$HOME/.fluxbox"
    echo "background: none" >"$HOME/.fluxbox/overlay"
    fluxbox >"$work/wm.log" 2>&1 &
    ;;
*)
    echo "run.sh: unknown window manager $KELMORA_E2E_WM" >&2
    exit 1
    ;;
esac
pids+=($!)
# Ready once it has said where windows may go.
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
        xprop -root _NET_WORKAREA | grep -q '='
}
wait_until 30 wm_ready

# GTK programs talk to the accessibility bus unless told not to.
unset NO_AT_BRIDGE
set +e
cd "$here"
# Each test's tmp_path lies in the session's folder. A failed run's folders (screenshot,
# program output) are kept in KELMORA_E2E_KEEP where that is set.
/usr/bin/python3 -m pytest -q --basetemp="$work/pytest" "$@"
status=$?
if [ "$status" -ne 0 ] && [ -n "${KELMORA_E2E_KEEP:-}" ]; then
    rm -rf "$KELMORA_E2E_KEEP"
    mkdir -p "$KELMORA_E2E_KEEP"
    cp -r "$work/pytest/." "$KELMORA_E2E_KEEP/" 2>/dev/null || true
    echo "run.sh: the failed tests' folders are kept in $KELMORA_E2E_KEEP" >&2
fi
set -e
exit "$status"
