#!/usr/bin/env bash
# What a draw costs when a screen reader listens: CPU time (not wall time) of
# the program per flicker frame, and of Orca, the accessibility bus,
# speech-dispatcher (with its voice) and the sound server per draw, with Orca
# attached and speech playing in real time, against the program with
# accessibility on and no screen reader. Draws are started from the
# keyboard, as a user does; each is measured from its key until the window of
# the closing remark has closed and everything said has been said.
#
#   bench/bench_screen_reader.sh EXECUTABLE [DRAWS] [SESSIONS]
#
# Figures for a Release build mean the most; a sanitizer build costs more in
# the program, not in the others.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
app=$(realpath "${1:?usage: bench_screen_reader.sh EXECUTABLE [DRAWS] [SESSIONS]}")
draws=${2:-5}
sessions=${3:-1}
FRAMES=50 # a draw shows fifty combinations while more than fifty are possible

if [ "${BENCH_SESSION:-}" = "" ]; then
    results=$(mktemp)
    trap 'rm -f "$results"' EXIT
    for ((s = 1; s <= sessions; s++)); do
        for mode in none orca; do
            BENCH_SESSION=$mode bash "$0" "$app" "$draws" >>"$results" || exit 1
        done
    done
    awk -v frames="$FRAMES" '
        { n[$1]++; frame[$1] += $2; for (i = 3; i <= NF; i++) { split($i, kv, "="); per[$1, kv[1]] += kv[2]; names[kv[1]] = 1 } }
        END {
            for (m in n) {
                printf "%-5s %d draws: program %.2f ms CPU per frame", m, n[m], frame[m] / n[m]
                for (k in names) if ((m, k) in per) printf ", %s %.3f s", k, per[m, k] / n[m]
                printf " CPU per draw\n"
            }
        }' "$results" | sort
    exit 0
fi

# One session: BENCH_SESSION is "none" (accessibility on, no screen reader)
# or "orca". Prints one line per draw: "MODE MS_PER_FRAME name=SECONDS...".
source "$here/../tests/e2e/lib.sh"
source "$here/../tests/e2e/speech_lib.sh"
e2e_init "$app"
if [ "$BENCH_SESSION" = orca ]; then
    speech_init
else
    speech_start_buses
fi
start_window_log

# cpu_ns PID...: CPU time of the processes and all their descendants, in ns.
cpu_ns()
{
    local pids=("$@") all=() pid child
    while [ "${#pids[@]}" -gt 0 ]; do
        pid=${pids[0]}
        pids=("${pids[@]:1}")
        all+=("$pid")
        for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do pids+=("$child"); done
    done
    for pid in "${all[@]}"; do cat /proc/"$pid"/task/*/schedstat 2>/dev/null; done |
        awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

MASCOT=292x273
ZAWAMORI_SEED=1 start_app
main=$(wait_for_window --pid "$APP_PID" --size 378x187 --timeout 60 Zawamori) || fail "no main window"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not close"
settle()
{
    if [ "$BENCH_SESSION" = orca ]; then
        await 120 speech_settled || fail "speech did not end"
    fi
    sleep 0.5
}
settle
active_is "$main" || fail "the main window is not active"

# The program's CPU, sampled, so the flicker alone can be told from the
# remarks around it.
samples="$E2E_TMP/samples"
(while is_running "$APP_PID"; do echo "$EPOCHREALTIME $(cpu_ns "$APP_PID")"; sleep 0.05; done) >"$samples" &
sampler=$!

# cpu_at T: the program's CPU time at time T, from the nearest sample after it.
cpu_at()
{
    awk -v t="$1" '$1 >= t { print $2; exit }' "$samples"
}

# ours KIND: the processes of this session of that kind, found by the
# private session bus they inherited (some daemons fork away from the pid
# they were started with).
ours()
{
    local environ pid comm cmd
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$APP_PID" ] || continue
        tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" || continue
        comm=$(cat /proc/"$pid"/comm 2>/dev/null) || continue
        cmd=$(tr '\0' ' ' 2>/dev/null </proc/"$pid"/cmdline)
        case $1:$comm in
        bus:at-spi-bus-laun* | bus:at-spi2-registr*) echo "$pid" ;;
        bus:dbus-daemon) [[ $cmd == *accessibility* ]] && echo "$pid" ;;
        orca:python3) [[ $cmd == *orca_for_test* ]] && echo "$pid" ;;
        speechd:speech-dispatch* | speechd:sd_*) echo "$pid" ;;
        pulse:pulseaudio) echo "$pid" ;;
        esac
    done
}

# the CPU time of the processes themselves, not of their children: every
# kind is listed whole by ours.
own_ns()
{
    local pid
    for pid in "$@"; do cat /proc/"$pid"/task/*/schedstat 2>/dev/null; done | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

others()
{
    local kind line=""
    for kind in bus orca speechd pulse; do
        # shellcheck disable=SC2046 # one pid a word
        line+="$kind=$(own_ns $(ours "$kind")) "
    done
    echo "$line"
}

xdotool key shift+Tab # from the reset button to the draw button
settle
shown=1
for ((d = 1; d <= draws; d++)); do
    before=$(others)
    xdotool key space
    wait_for_showings "$MASCOT" $((shown + 2)) 60 || fail "draw $d did not end"
    settle
    after=$(others)
    # The flicker: from the opening remark's window closing to the closing one's showing.
    read -r _ flicker_start _ < <(window_showings "$MASCOT" | sed -n "$((shown + 1))p" | awk '{ print $1, $2 }')
    read -r flicker_end _ < <(window_showings "$MASCOT" | sed -n "$((shown + 2))p")
    shown=$((shown + 2))
    ns=$(($(cpu_at "$flicker_end") - $(cpu_at "$flicker_start")))
    line="$BENCH_SESSION $(awk -v ns="$ns" -v f="$FRAMES" 'BEGIN { printf "%.3f", ns / f / 1e6 }')"
    for pair in $after; do
        name=${pair%%=*}
        was=$(echo "$before" | tr ' ' '\n' | sed -n "s/^$name=//p")
        line+=" $name=$(awk -v a="${pair#*=}" -v b="$was" 'BEGIN { printf "%.3f", (a - b) / 1e9 }')"
    done
    echo "$line"
    xdotool key shift+Tab # the draw moved the focus to the reset button
    settle
done
kill "$sampler" 2>/dev/null || true
