#!/bin/bash
# Builds the fuzz targets through CMake with clang, libFuzzer, AddressSanitizer and UBSan, and
# runs each one for the given number of seconds (default 60). Findings land in
# fuzz/out/findings/<target>.
set -euo pipefail

duration="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
out="$here/out"
build="$out/build"
targets=(number_text formats text_file calculations)
mkdir -p "$out"

# clang and its libFuzzer runtime, where missing; only fuzzing needs them.
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
needs="clang, libclang-rt-dev | libclang-rt-14-dev"
if ! apt-get satisfy -s "$needs" 2>/dev/null | grep -q '^0 upgraded, 0 newly installed'; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get satisfy -y -qq --no-install-recommends "$needs"
fi

echo "== building the fuzz targets in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKELMORA_SANITIZE=ON -DKELMORA_LIBFUZZER=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

status=0
for target in "${targets[@]}"; do
    corpus="$out/corpus/$target"
    findings="$out/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== fuzz_$target: running for ${duration}s"
    if ! "$build/fuzz/fuzz_$target" "$corpus" "$here/corpus/$target" \
        -max_total_time="$duration" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 2>"$out/$target.log"; then
        echo "!! fuzz_$target found a problem; see $out/$target.log and $findings/"
        status=1
    fi
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$out/$target.log" || true
done
exit "$status"
