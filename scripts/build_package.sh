#!/usr/bin/env bash
# Builds the Debian packages from debian/ with dpkg-buildpackage. It builds in a copy of the
# sources in a scratch folder, because dpkg-buildpackage writes its results next to the
# source folder and its build files into it; the results are then moved to OUT_DIR.
# Usage: scripts/build_package.sh [OUT_DIR [DPKG_BUILDPACKAGE_OPTIONS...]]
#   OUT_DIR    where the packages go; build-package/ in the checkout unless given
#   options    e.g. -b for the binary packages only; without, the source package and the
#              binary packages are built. Packages are never signed.
# The copy holds what git tracks or would track (no build folders), as it stands now.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/build-package}")"
shift || true

scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelmora-package.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
version="$(dpkg-parsechangelog --file "$root/debian/changelog" --show-field Version)"
source="$scratch/kelmora-$version"
mkdir "$source"
(cd "$root" &&
    git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        # A file deleted but not yet committed is not part of the sources any more.
        if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar --create --null --files-from=- --file=-) | tar --extract --file=- --directory="$source"

(cd "$source" && dpkg-buildpackage -us -uc --jobs-try=auto "$@")

mkdir -p "$out"
rm -f "$out"/kelmora_* "$out"/kelmora-dbgsym_*
find "$scratch" -maxdepth 1 -type f -exec mv -t "$out" {} +
echo "build_package.sh: packages in $out:"
ls -1 "$out"
