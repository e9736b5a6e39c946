#!/usr/bin/env bash
# Start-up benchmark: time from exec until the main window is on the screen
# and painted, and the peak memory (VmHWM) at that moment, for zawamori and a
# bare three-window Qt program, on Xvfb (with openbox) and offscreen. Runs
# alternate between the two programs; the medians and their ratios are printed.
#
#   bench/bench_startup.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build/) is configured as Release when it is new; the
# figures mean something only for a Release build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
runs=${2:-9}

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# The benchmarks and the end-to-end helpers they start the program with, in a
# folder scripts/run configured without them too.
cmake -S "$root" -B "$build" -DZAWAMORI_TESTS=ON -DZAWAMORI_BENCH=ON >/dev/null
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || echo "warning: $build is a '$type' build; the figures are for Release builds" >&2
cmake --build "$build" --target zawamori bench_minimal_qt bench_startup_probe >/dev/null

# The private X screen, window manager and runtime folder of the end-to-end tests.
source "$root/tests/e2e/lib.sh"
e2e_init "$build/zawamori"

export QT_PLUGIN_PATH="$build/bench/plugins"
export QT_QPA_GENERIC_PLUGINS=startup_probe
results="$E2E_TMP/results"

# one PLATFORM PROGRAM TITLE: one start, one line "ms kB" into the results.
one()
{
    local platform=$1 program=$2 title=$3 out="$E2E_TMP/one" pid
    rm -f "$out"
    (
        export QT_QPA_PLATFORM=$platform ZAWAMORI_PROBE_TITLE=$title ZAWAMORI_PROBE_OUT=$out
        export ZAWAMORI_PROBE_T0=$EPOCHREALTIME
        exec "$program" >/dev/null 2>&1
    ) &
    pid=$!
    wait_for_exit "$pid" 30 >/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -s "$out" ] || fail "$(basename "$program") on $platform did not report its window '$title'"
    echo "$platform $(basename "$program") $(cat "$out")" >>"$results"
}

for platform in xcb offscreen; do
    results=/dev/null one "$platform" "$build/zawamori" Zawamori # warms the caches, not counted
    for ((i = 0; i < runs; i++)); do
        one "$platform" "$build/zawamori" Zawamori
        one "$platform" "$build/bench/bench_minimal_qt" Minimal
    done
done

# The medians of each program's times, and the median of the ratios of each
# zawamori start to the bare program's start right after it: a machine that
# speeds up or slows down during the runs moves both of a pair alike.
echo "start-up of zawamori against a bare three-window Qt program ($runs runs each, medians)"
awk '
    function median(list,    n, a, i, j, t) {
        n = split(list, a, " ")
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { ms[$1, $2] = ms[$1, $2] " " $3; kb[$1, $2] = kb[$1, $2] " " $4 }
    $2 == "zawamori" { last[$1] = $3 }
    $2 == "bench_minimal_qt" && ($1 in last) { pairs[$1] = pairs[$1] " " last[$1] / $3; delete last[$1] }
    END {
        printf "%-10s %12s %12s %7s %7s   %12s %12s %7s\n", "platform", "zawamori ms", "minimal ms", "ratio", "paired", "zawamori MB", "minimal MB", "ratio"
        worst = 0
        split("xcb offscreen", platforms, " ")
        for (p = 1; p <= 2; p++) {
            q = platforms[p]
            zt = median(ms[q, "zawamori"]); mt = median(ms[q, "bench_minimal_qt"]); pt = median(pairs[q])
            zm = median(kb[q, "zawamori"]) / 1024; mm = median(kb[q, "bench_minimal_qt"]) / 1024
            printf "%-10s %12.1f %12.1f %7.2f %7.2f   %12.1f %12.1f %7.2f\n", q == "xcb" ? "Xvfb" : q, zt, mt, zt / mt, pt, zm, mm, zm / mm
            if (zt / mt > worst) worst = zt / mt
            if (pt > worst) worst = pt
            if (zm / mm > worst) worst = zm / mm
        }
        printf "goal: every ratio at most 1.15 -> %s (worst %.2f)\n", worst <= 1.15 ? "met" : "missed", worst
    }' "$results"
