#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) with autopkgtest against the built package, on
# this machine (the "null" virtualisation server): autopkgtest installs the package and what
# the tests need with apt, then runs them from the source package. A package it installed is
# removed again afterwards, so the machine keeps what it had. Needs root or sudo.
# Usage: autopkgtest.sh PACKAGE_DIR
set -euo pipefail
dir="$(realpath "$1")"
deb="$(ls "$dir"/kelmora_*.deb)"
dsc="$(ls "$dir"/kelmora_*.dsc)"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

installed_before=false
dpkg-query -W -f='${Status}' kelmora 2>/dev/null | grep -q "install ok installed" &&
    installed_before=true
results="$(mktemp -d)"
cleanup() {
    if ! $installed_before; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq kelmora >/dev/null 2>&1 || true
    fi
    rm -rf "$results"
}
trap cleanup EXIT

set +e
$sudo autopkgtest --output-dir "$results/out" "$deb" "$dsc" -- null
status=$?
set -e
echo "autopkgtest: exit status $status"
cat "$results/out/summary" 2>/dev/null || true
exit "$status"
