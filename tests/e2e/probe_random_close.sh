#!/usr/bin/env bash
# probe: Alt+F4 at random moments of a draw, N trials; prints counts.
source "$(dirname "$0")/lib.sh"
app=$1; trials=${2:-20}
MASCOT=292x273
ok=0; lost=0
for ((t = 1; t <= trials; t++)); do
    (
    e2e_init "$app"
    start_window_log
    start_app
    wait_for_greeted_main "$APP_PID"
    eval "$(window_geometry "$MAIN_WINDOW")"
    xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1
    pointer_aside
    delay=$((RANDOM % 7500))
    sleep "$(awk -v d=$delay 'BEGIN{printf "%.3f", d/1000}')"
    before=$(window_showings "$MASCOT" | wc -l)
    xdotool key --clearmodifiers alt+F4
    if await 10 farewell_or_ended "$APP_PID" "$before" && wait_for_exit "$APP_PID" 20; then echo "trial $t delay $delay ms: closed"; exit 0; fi
    echo "trial $t delay $delay ms: LOST"; exit 1
    ) && ok=$((ok+1)) || lost=$((lost+1))
done
echo "closed $ok, lost $lost of $trials"
