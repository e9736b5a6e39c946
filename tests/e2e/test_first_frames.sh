#!/usr/bin/env bash
# The first frame the screen shows of each window is the window's own
# picture, never a black or stale rectangle that the program paints over a
# moment later; the same for the place a dragged ball has just left. A probe
# reads each window's area the moment the X server reports it mapped or
# unmapped, before the program can have drawn anything, and compares that
# with what the area shows once settled.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
[ -x "${FIRST_FRAME_PROBE:-}" ] || fail "FIRST_FRAME_PROBE does not name the probe"

MASCOT=292x273
MAIN=378x187

frames="$E2E_TMP/frames.out"
"$FIRST_FRAME_PROBE" 600 >"$frames" 2>"$E2E_TMP/probe.log" &
E2E_APP_PIDS+=("$!")
await 5 grep -q '^ready$' "$frames" || fail "the probe did not start"

start_window_log
start_app
pid=$APP_PID
main=$(wait_for_window --pid "$pid" --size "$MAIN" --timeout 60 Zawamori) || fail "no main window"
wait_for_showings "$MASCOT" 1 60 || fail "the greeting did not show and close itself"

# A draw: the auntie speaks before and after it.
eval "$(window_geometry "$main")"
xdotool mousemove --sync $((X + 17 + 97)) $((Y + 120 + 12)) click 1
wait_for_showings "$MASCOT" 2 60 || fail "the mascot did not speak before the draw"
wait_for_showings "$MASCOT" 3 60 || fail "the mascot did not speak after the draw"

# A ball dragged over the palette and let go where nothing takes it.
read -r bx by < <(palette_ball_corner 1)
xdotool mousemove --sync $((bx + 19)) $((by + 19)) mousedown 1
for step in 1 2 3 4 5; do
    sleep 0.05
    xdotool mousemove $((bx + 19 + 12 * step)) $((by + 19 + 20 * step))
done
sleep 0.5
xdotool mouseup 1
# The place the ball has left is judged before the windows go away.
await 10 grep -q '^38x38 after=' "$frames" || fail "the probe judged no place a dragged ball has left"

close_window "$main"
wait_for_showings "$MASCOT" 4 60 || fail "the farewell did not show and close itself"
wait_for_exit "$pid" 30 || fail "the program did not end after the farewell"
sleep 0.5

# what the screen shows | probe line: size, reading, which of that size
kinds=(
    "palette|250x497|first|1"
    "greeting|$MASCOT|first|1"
    "speech before the draw|$MASCOT|first|2"
    "remark after the draw|$MASCOT|first|3"
    "farewell|$MASCOT|first|4"
    "dragged ball|38x38|first|1"
    "place the dragged ball has left|38x38|after|1"
)
for kind in "${kinds[@]}"; do
    IFS='|' read -r what size reading nth <<<"$kind"
    line=$(grep "^$size $reading=" "$frames" | sed -n "${nth}p")
    [ -n "$line" ] || fail "the probe saw no $what ($size); it saw: $(grep -v ready "$frames" | tr '\n' ';')"
    grep -q " $reading=own " <<<"$line" ||
        fail "the $what first showed something else: $line; the probe saw: $(grep -v ready "$frames" | tr '\n' ';')"
done
exit 0
