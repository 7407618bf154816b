#!/usr/bin/env bash
# Installs the Debian packages Kelmora needs; only what is missing. Each need is named once:
#   setup.sh          building and running: debian/control's Build-Depends but those only the
#                     tests need (marked <!nocheck>), the program package's Depends, and the
#                     compiler (build-essential, which every Debian build assumes);
#   setup.sh --test   and what the tests need as well: the <!nocheck> build needs, the Debian
#                     packaging tools (debhelper-compat), the package test's Depends
#                     (debian/tests/control) and the tools only the project's own tests use
#                     (scripts/packages.txt).
#   setup.sh [--test] --print
#                     prints the needs as one apt relation and installs nothing.
# Versions and alternatives ("a | b") are resolved by apt against what the release offers, so
# the same lists serve Debian 12 and 13.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
debian="$here/../debian"
test_needs=false
print=false
for option in "$@"; do
    case "$option" in
    --test) test_needs=true ;;
    --print) print=true ;;
    *) echo "usage: setup.sh [--test] [--print]" >&2; exit 2 ;;
    esac
done

# The comma-separated entries of a field of a control file, one a line, without build profiles
# nor substitution variables; "KEEP" picks the entries with the text, "DROP" leaves them out.
field() {
    local file="$1" name="$2"
    awk -v want="$name" '
        /^[^ \t#]/ { inside = (tolower($0) ~ "^" tolower(want) ":"); sub(/^[^:]*:/, "") }
        /^#/ { next }
        inside { print }
    ' "$file" | tr '\n' ' ' | tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' |
        grep -v -e '^$' -e '\${' -e '^@'
}

build_depends="$(field "$debian/control" Build-Depends)"
needs=(build-essential)
while IFS= read -r entry; do
    case "$entry" in
    *'<!nocheck>'*) $test_needs && needs+=("${entry%% <*}") ;;
    debhelper-compat*) $test_needs && needs+=("$entry") ;;
    *) needs+=("$entry") ;;
    esac
done <<<"$build_depends"
while IFS= read -r entry; do needs+=("$entry"); done < <(field "$debian/control" Depends)
if $test_needs; then
    while IFS= read -r entry; do needs+=("$entry"); done < <(field "$debian/tests/control" Depends)
    while IFS= read -r entry; do
        entry="${entry%%#*}"
        entry="$(echo "$entry" | sed 's/[[:space:]]*$//')"
        [ -n "$entry" ] && needs+=("$entry")
    done <"$here/packages.txt"
fi
relation="$(IFS=,; echo "${needs[*]}")"
if $print; then
    echo "$relation"
    exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Nothing to do when every need is met already; apt needs no package lists to tell.
if plan="$(apt-get satisfy -s --no-install-recommends "$relation" 2>/dev/null)" &&
    ! grep -q '^Inst ' <<<"$plan"; then
    exit 0
fi
before="$(dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii' || true)"
$sudo apt-get update -qq
$sudo apt-get satisfy -y -qq --no-install-recommends "$relation" >/dev/null
after="$(dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii' || true)"
echo "setup.sh: installed $((after - before)) packages"
