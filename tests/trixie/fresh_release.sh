#!/usr/bin/env bash
# The README's test set-up, the build, the unit and form tests and the package checks whose
# tools differ between the releases (AppStream, the desktop entry, manual pages, the Wayland
# identity) on a fresh Debian release
# (Debian 13 "trixie" unless another is named): a minimal root made by mmdebstrap from the
# package sources this machine's apt uses, in a temporary folder of its own that is removed
# afterwards. Commands in the root run in mount and process namespaces of their own, so its
# mounts and processes end with it. Needs root or sudo.
# With --whole, the README's whole test command runs there instead (but this entry itself).
# Usage: fresh_release.sh SOURCE_DIR [RELEASE] [--whole]
set -euo pipefail
if [ "${1:-}" = "--enter" ]; then
    root="$2"
    mount -t proc proc "$root/proc"
    mount -t tmpfs -o mode=755 tmpfs "$root/dev"
    for node in "null 1 3" "zero 1 5" "full 1 7" "random 1 8" "urandom 1 9" "tty 5 0"; do
        read -r name major minor <<<"$node"
        mknod -m 666 "$root/dev/$name" c "$major" "$minor"
    done
    mkdir "$root/dev/shm" "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    ln -s /proc/self/fd "$root/dev/fd"
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$3"
fi
source_dir="$(realpath "$1")"
release="${2:-trixie}"
whole="${3:-}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

work="$(mktemp -d "${TMPDIR:-/tmp}/kelmora-$release.XXXXXX")"
root="$work/root"
cleanup() {
    if grep -q " $work/" /proc/self/mounts; then
        echo "fresh_release.sh: mounts left under $work; it is not removed" >&2
        return
    fi
    $sudo rm -rf "$work"
}
trap cleanup EXIT

mapfile -t sources < <("$source_dir/scripts/apt_sources.sh" "$release")
echo "== a minimal Debian $release from: ${sources[*]}"
start=$SECONDS
# A throwaway root needs no data safety: dpkg without fsync, apt without translations.
$sudo mmdebstrap --quiet --variant=minbase --mode=root --dpkgopt=force-unsafe-io \
    --aptopt='Acquire::Languages "none"' "$release" "$root" "${sources[@]}"
echo "   made in $((SECONDS - start)) s"

# The sources as git has them, without build folders; for the whole test command, which builds
# the package from what git tracks, a clone of what is committed, as CI has it.
if [ "$whole" = "--whole" ]; then
    $sudo git clone --quiet --no-local "$source_dir" "$root/src"
else
    $sudo mkdir "$root/src"
    (cd "$source_dir" &&
        git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done |
        tar --create --null --files-from=- --file=-) | $sudo tar --extract --file=- --directory="$root/src"
fi

# Inside: the README's set-up for the tests, the build, the unit and form tests and the package
# checks that need no package build.
inside='
    set -euo pipefail
    cd /src
    start=$SECONDS
    bash scripts/setup.sh --test
    echo "   set-up in $((SECONDS - start)) s"
    start=$SECONDS
    bash scripts/build.sh /src/build -DKELMORA_BUILD_TESTS=ON
    echo "   build in $((SECONDS - start)) s"
    cd /src/build
    ctest --output-on-failure -L "^(unit|form)\$"
    ctest --output-on-failure \
        -R "^package\\.(desktop_entry_valid|metainfo_valid|metainfo_pedantic|manual_pages|window_identity_wayland)\$"
'
if [ "$whole" = "--whole" ]; then
    inside='
        set -euo pipefail
        cd /src
        start=$SECONDS
        bash scripts/test.sh -LE "^trixie\$"
        echo "   the whole test command in $((SECONDS - start)) s"
'
fi
# A /dev of its own (a few device nodes on a tmpfs, its own terminals), /proc and /dev/shm for
# the root, in a mount namespace of their own: nothing of the machine's tree is mounted into it.
$sudo unshare --mount --pid --fork --propagation private "$0" --enter "$root" "$inside"
