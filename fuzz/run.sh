#!/bin/bash
# Builds the fuzz targets with libFuzzer, AddressSanitizer and UBSan and runs each one for
# the given number of seconds (default 60). Findings land in fuzz/out/findings/<target>.
set -euo pipefail

duration="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
out="$here/out"
mkdir -p "$out"

sources=(
    "$root/core/anreicherung.cpp"
    "$root/core/felder.cpp"
    "$root/core/hefeprofil.cpp"
    "$root/core/meldungen.cpp"
    "$root/core/mostgewicht.cpp"
    "$root/core/saeure.cpp"
    "$root/core/numbers/exact_decimal.cpp"
    "$root/core/numbers/extended.cpp"
    "$root/core/numbers/general_format.cpp"
    "$root/core/numbers/grouped_format.cpp"
    "$root/core/numbers/number_reader.cpp"
    "$root/core/numbers/text_file.cpp"
)
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -ffp-contract=off
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -Wall -Wextra -I"$root" -I"$here")

status=0
for target in number_text formats text_file calculations; do
    echo "== fuzz_$target: building"
    clang++ "${flags[@]}" "$here/fuzz_$target.cpp" "${sources[@]}" -o "$out/fuzz_$target"

    corpus="$out/corpus/$target"
    findings="$out/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== fuzz_$target: running for ${duration}s"
    if ! "$out/fuzz_$target" "$corpus" "$here/corpus/$target" \
        -max_total_time="$duration" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 2>"$out/$target.log"; then
        echo "!! fuzz_$target found a problem; see $out/$target.log and $findings/"
        status=1
    fi
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$out/$target.log" || true
done
exit "$status"
