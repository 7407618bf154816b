#!/usr/bin/env bash
# Prints the Debian package sources this machine's apt uses, one "deb URI SUITE COMPONENT" a
# line, for the given release instead of the machine's own (bookworm-updates becomes
# trixie-updates and so on); without a release, for the machine's own.
# Usage: scripts/apt_sources.sh [RELEASE]
set -euo pipefail
. /etc/os-release
own="${VERSION_CODENAME:?the machine names no release in /etc/os-release}"
release="${1:-$own}"
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    awk -v own="$own" -v release="$release" '
        $2 == own || index($2, own "-") == 1 {
            suite = release substr($2, length(own) + 1)
            line = "deb " $1 " " suite " " $3
            if (!(line in seen)) { seen[line] = 1; print line }
        }'
