#!/usr/bin/env bash
# Start-up time (until the main window is mapped) and peak memory of Kelmora against a bare
# GTK 3 window of the same size, in alternating launches on a private virtual display.
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
rounds="${2:-30}"
probe="$build/bench/startup_probe"

if [ -z "${KELMORA_BENCH_DISPLAY:-}" ]; then
    export KELMORA_BENCH_DISPLAY=1
    # A session bus as on a desktop, so that neither program starts one of its own.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$build" "$rounds"
fi

cd "$root"
: >/tmp/kelmora_startup.txt
: >/tmp/bare_startup.txt
: >/tmp/label_startup.txt
"$probe" "$build/bench/bare_window" >/dev/null # warm the caches once
"$probe" "$build/app/kelmora" >/dev/null
for _ in $(seq "$rounds"); do
    "$probe" "$build/app/kelmora" >>/tmp/kelmora_startup.txt
    "$probe" "$build/bench/bare_window" >>/tmp/bare_startup.txt
    "$probe" "$build/bench/bare_window" --label >>/tmp/label_startup.txt
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
k_ms=$(cut -d' ' -f1 /tmp/kelmora_startup.txt | median)
b_ms=$(cut -d' ' -f1 /tmp/bare_startup.txt | median)
k_kb=$(cut -d' ' -f2 /tmp/kelmora_startup.txt | median)
b_kb=$(cut -d' ' -f2 /tmp/bare_startup.txt | median)
l_ms=$(cut -d' ' -f1 /tmp/label_startup.txt | median)
l_kb=$(cut -d' ' -f2 /tmp/label_startup.txt | median)
echo "rounds: $rounds"
echo "start-up until mapped (median): kelmora ${k_ms} ms, bare window ${b_ms} ms, ratio $(awk "BEGIN{printf \"%.2f\", $k_ms/$b_ms}")"
echo "peak memory (median):           kelmora ${k_kb} KiB, bare window ${b_kb} KiB, ratio $(awk "BEGIN{printf \"%.2f\", $k_kb/$b_kb}")"
echo "for scale, a bare window showing one label: ${l_ms} ms, ${l_kb} KiB (kelmora: $(awk "BEGIN{printf \"%.2f\", $k_ms/$l_ms}") x time, $(awk "BEGIN{printf \"%.2f\", $k_kb/$l_kb}") x memory)"
