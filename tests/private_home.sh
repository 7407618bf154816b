#!/usr/bin/env bash
# Runs a command with a home of its own: HOME, the XDG folders and TMPDIR in a fresh folder,
# removed afterwards, and GTK's settings kept in memory. So a GTK program under test neither
# reads the user's settings and recent files nor writes into the user's home or /tmp.
# It also gets a D-Bus session bus of its own, ended with it, and no accessibility bridge:
# without, GTK would start a session bus and the accessibility bus through the X display
# (dbus-launch --autolaunch), daemons that outlive the test. The tests read the widgets'
# accessible objects in the process; the end-to-end tests bring their own accessibility bus.
# Exits with the command's status.
set -euo pipefail
home="$(mktemp -d "${TMPDIR:-/tmp}/kelmora-home.XXXXXX")"
trap 'rm -rf "$home"' EXIT
mkdir "$home/tmp"
export HOME="$home" TMPDIR="$home/tmp"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
set +e
dbus-run-session -- "$@"
status=$?
set -e
exit "$status"
