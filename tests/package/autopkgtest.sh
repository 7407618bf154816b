#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) with autopkgtest against the built package, in a
# throwaway Debian root of the machine's own release and package sources: a tarball made by
# mmdebstrap, run by autopkgtest's "unshare" server (its "chroot" server when the machine
# cannot make user namespaces). autopkgtest fetches the package lists there (the tarball has
# none) and installs the package and what the tests need there, never on this machine: the installed packages and /etc/apt must be the same after.
# Needs root or sudo for the fallback only.
# Usage: autopkgtest.sh PACKAGE_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="$(realpath "$1")"
deb="$(ls "$dir"/kelmora_*.deb)"
dsc="$(ls "$dir"/kelmora_*.dsc)"
. /etc/os-release

packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture} ${Version}\n'; }
apt_files() { find /etc/apt -printf '%p %s %T@\n' | sort; }
packages_before="$(packages)"
apt_before="$(apt_files)"

work="$(mktemp -d "${TMPDIR:-/tmp}/kelmora-autopkgtest.XXXXXX")"
root=""
cleanup() {
    # The chroot fallback's root holds mounts while autopkgtest runs; none may be left when
    # it is removed.
    if [ -n "$root" ] && grep -q " $root" /proc/self/mounts; then
        echo "autopkgtest.sh: mounts left under $root; not removed" >&2
        return
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mapfile -t sources < <("$here/../../scripts/apt_sources.sh")
echo "testbed: Debian $VERSION_CODENAME from ${sources[*]}"
mmdebstrap --quiet --variant=apt --format=tar --dpkgopt=force-unsafe-io \
    --aptopt='Acquire::Languages "none"' "$VERSION_CODENAME" "$work/root.tar" "${sources[@]}"

# The unshare server maps the testbed's users to the caller's subordinate ids (/etc/subuid).
# Root has none on a plain Debian machine: it gets a range for this run only, in a mount
# namespace of its own, which ends with the run.
with_subids() {
    if [ "$(id -u)" -eq 0 ] && ! grep -q '^root:' /etc/subuid /etc/subgid 2>/dev/null &&
        [ -f /etc/subuid ] && [ -f /etc/subgid ]; then
        echo "root:100000:65536" >"$work/subids"
        unshare --mount --propagation private /bin/bash -c \
            'mount --bind "$1" /etc/subuid && mount --bind "$1" /etc/subgid && shift && exec "$@"' \
            _ "$work/subids" "$@"
    else
        "$@"
    fi
}

# The virt server hands its environment on to the testbed (autopkgtest 5.49 makes its folder
# there under TMPDIR), where the run's TMPDIR does not exist: the server and the testbed use
# /tmp, as a system's own. The server removes what it makes there.
server=(/usr/bin/env --unset=TMPDIR)
set +e
# A probe that does not end on its own is killed: it can hang inside a chroot.
if with_subids timeout --kill-after=10 60 unshare --user --map-auto --map-root-user true 2>/dev/null; then
    with_subids autopkgtest --apt-upgrade --output-dir "$work/out" "$deb" "$dsc" -- \
        "${server[@]}" autopkgtest-virt-unshare --tarball "$work/root.tar" --prefix "$work/unpacked"
else
    root="$work/chroot"
    mkdir "$root"
    tar -xf "$work/root.tar" -C "$root"
    autopkgtest --apt-upgrade --output-dir "$work/out" "$deb" "$dsc" -- \
        "${server[@]}" autopkgtest-virt-chroot "$root"
fi
status=$?
set -e
echo "autopkgtest: exit status $status"
cat "$work/out/summary" 2>/dev/null || true

if [ "$packages_before" != "$(packages)" ]; then
    echo "FAIL: the machine's installed packages changed:" >&2
    diff <(echo "$packages_before") <(packages) >&2 || true
    status=1
fi
if [ "$apt_before" != "$(apt_files)" ]; then
    echo "FAIL: the machine's /etc/apt changed:" >&2
    diff <(echo "$apt_before") <(apt_files) >&2 || true
    status=1
fi
exit "$status"
