#!/usr/bin/env bash
# Start-up time (until the main window is mapped) and peak memory of Kelmora against a bare
# GTK 3 window of the same size and against galculator, a GTK 3 calculator from Debian, in
# alternating launches on a private virtual display. Times on a shared machine are noisy: the
# medians of many rounds are printed, with the processor time each program used until it was
# ended 300 ms after mapping (which load disturbs less, but which also counts the frames drawn
# meanwhile); bench/startup_profile.sh counts instructions.
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
rounds="${2:-30}"
probe="$build/bench/startup_probe"

if [ -z "${KELMORA_BENCH_DISPLAY:-}" ]; then
    # galculator is the yardstick among real programs; installed here like any other need of
    # this script, and left out when it cannot be had.
    if ! dpkg-query -W -f='${Status}' galculator 2>/dev/null | grep -q "install ok installed"; then
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        echo "Installing galculator for comparison"
        { $sudo apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
                galculator; } >/dev/null || echo "galculator not available: left out"
    fi
    export KELMORA_BENCH_DISPLAY=1
    # A session bus as on a desktop, so that no program starts one of its own.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$build" "$rounds"
fi

cd "$root"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
# galculator keeps its settings here; a fresh folder makes every launch the same.
export XDG_CONFIG_HOME="$results/config"
mkdir -p "$XDG_CONFIG_HOME"

programs=(kelmora bare label)
declare -A command=(
    [kelmora]="$build/app/kelmora"
    [bare]="$build/bench/bare_window"
    [label]="$build/bench/bare_window --label"
)
galculator="$(command -v galculator || true)"
if [ -n "$galculator" ]; then
    programs+=(galculator)
    command[galculator]="$galculator"
fi

# Warm the caches once; the first GTK program on a display also probes OpenGL for all.
for program in "${programs[@]}"; do
    # shellcheck disable=SC2086
    "$probe" ${command[$program]} >/dev/null 2>&1
done
for _ in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        # (galculator talks about its settings on every start)
        errors=/dev/stderr
        [ "$program" = galculator ] && errors=/dev/null
        # shellcheck disable=SC2086
        "$probe" ${command[$program]} >>"$results/$program" 2>"$errors"
    done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk "BEGIN{printf \"%.2f\", $1/$2}"; }
declare -A ms kb cpu
for program in "${programs[@]}"; do
    ms[$program]=$(cut -d' ' -f1 "$results/$program" | median)
    kb[$program]=$(cut -d' ' -f2 "$results/$program" | median)
    cpu[$program]=$(cut -d' ' -f3 "$results/$program" | median)
done

echo "rounds: $rounds; medians of: start-up until the main window is mapped, peak resident" \
    "memory, processor time used"
declare -A title=([kelmora]="kelmora" [bare]="bare window" [label]="bare window with a label"
    [galculator]="galculator")
for program in "${programs[@]}"; do
    printf "%-25s %7s ms %6s KiB %6s ms cpu   x bare: time %s, memory %s, cpu %s\n" \
        "${title[$program]}" "${ms[$program]}" "${kb[$program]}" "${cpu[$program]}" \
        "$(ratio "${ms[$program]}" "${ms[bare]}")" "$(ratio "${kb[$program]}" "${kb[bare]}")" \
        "$(ratio "${cpu[$program]}" "${cpu[bare]}")"
done
if [ -n "$galculator" ]; then
    echo "kelmora x galculator: time $(ratio "${ms[kelmora]}" "${ms[galculator]}"), memory" \
        "$(ratio "${kb[kelmora]}" "${kb[galculator]}"), cpu $(ratio "${cpu[kelmora]}" "${cpu[galculator]}")"
else
    echo "galculator: not installed, not compared"
fi
