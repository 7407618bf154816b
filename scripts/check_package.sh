#!/usr/bin/env bash
# Proves the Debian package on a clean Debian 12: builds kelmora_*.deb from debian/
# (scripts/build_package.sh), makes a minimal Debian 12 system in a folder (debootstrap),
# installs the package there with `apt-get install ./kelmora_*.deb` and starts the program on
# a virtual display until its main window is mapped.
# Usage: scripts/check_package.sh [CHROOT_DIR]   (as root; downloads Debian packages from
# the mirror in the machine's own apt configuration, or from DEBIAN_MIRROR)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
chroot_dir="${1:-/var/tmp/kelmora-clean-debian}"
# The mirror this machine's apt already uses for Debian 12's main packages, unless one is given.
mirror="${DEBIAN_MIRROR:-$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' | awk '$2 == "bookworm" && $3 == "main" { print $1; exit }')}"
if [ -z "$mirror" ]; then
    echo "check_package.sh: apt has no source for bookworm main; set DEBIAN_MIRROR" >&2
    exit 1
fi

"$root/scripts/setup.sh" --test
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
"$root/scripts/build_package.sh" "$root/build-package" -b >/dev/null
deb="$(ls "$root"/build-package/kelmora_*.deb)"
echo "package: $deb"
dpkg-deb --field "$deb" Depends

if [ ! -x "$chroot_dir/usr/bin/apt-get" ]; then
    rm -rf "$chroot_dir"
    debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >/dev/null
fi
cp "$deb" "$chroot_dir/tmp/"
cleanup() { umount "$chroot_dir/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount -t proc proc "$chroot_dir/proc"

chroot "$chroot_dir" /bin/bash -euo pipefail -c "
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq ./tmp/$(basename "$deb") >/dev/null
    apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils >/dev/null
    test -f /usr/share/applications/de.kelmora.Kelmora.desktop
    ls /usr/share/kelmora/examples/*.yea >/dev/null
    xvfb-run -a /bin/bash -c '
        kelmora & program=\$!
        for _ in \$(seq 200); do
            if xwininfo -root -tree | grep -q \"\\\"Kelmora\\\"\"; then
                echo \"kelmora started: its main window is mapped\"
                kill \$program
                exit 0
            fi
            sleep 0.1
        done
        echo \"kelmora did not show its window\" >&2
        exit 1'
"
