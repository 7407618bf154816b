#!/usr/bin/env bash
# Installs what building and running needs, builds the program (without its tests) and starts
# Kelmora.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DKELMORA_BUILD_TESTS=OFF
exec "$root/build/app/kelmora"
