#!/usr/bin/env bash
# Runs a command with a home of its own: HOME, the XDG folders and TMPDIR in a fresh folder,
# removed afterwards, and GTK's settings kept in memory. So a GTK program under test neither
# reads the user's settings and recent files nor writes into the user's home or /tmp.
# Exits with the command's status.
set -euo pipefail
home="$(mktemp -d "${TMPDIR:-/tmp}/kelmora-home.XXXXXX")"
trap 'rm -rf "$home"' EXIT
mkdir "$home/tmp"
export HOME="$home" TMPDIR="$home/tmp"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state"
export GSETTINGS_BACKEND=memory
set +e
"$@"
status=$?
set -e
exit "$status"
