#!/usr/bin/env bash
# The keyboard and the pointer at odd moments of a draw: Esc and Alt+F4 do
# not cut the remark short, a button held down on a slot image does not pause
# the flicker, and Return or keypad Enter on the focused reset stops it.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

MASCOT=292x273
SLOT_LEFTS=(26 82 138 193 249 305)

load_ball_tiles

# slots SHOT: the six numbers shown, space-separated ("?" where none is read).
slots()
{
    local s out=()
    for s in 1 2 3 4 5 6; do out+=("$(ball_at "$1" $((X + SLOT_LEFTS[s - 1])) $((Y + 57)))"); done
    echo "${out[*]}"
}

start_window_log
start_app
main=$(wait_for_window --pid "$APP_PID" --timeout 60 Zawamori) || fail "the main window did not appear"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
eval "$(window_geometry "$main")"

# --- Esc and Alt+F4 while the opening remark shows: it still lasts its 2 s
xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1 # 当てるでぇー
remark=$(wait_for_window --pid "$APP_PID" --size "$MASCOT" --timeout 10 '.*') || fail "no opening remark"
xdotool key Escape
sleep 0.2
close_window "$remark"
sleep 0.2
xdotool key Escape
wait_for_showings "$MASCOT" 2 10 || fail "the opening remark did not close itself"
read -r shown hidden _ <<<"$(window_showings "$MASCOT" | sed -n 2p)"
lasted=$(ms_between "$shown" "$hidden")
[ "$lasted" -ge 1700 ] || fail "the remark lasted $lasted ms with Esc and Alt+F4 pressed, not its 2 s"
is_running "$APP_PID" || fail "the program ended"

# --- during the flicker: the mouse button held down on slot 1, then Return on
# the focused "やりなおし". Pictures are read only afterwards: reading them
# takes longer than the flicker lasts.
xdotool mousemove --sync $((X + SLOT_LEFTS[0] + 19)) $((Y + 57 + 19)) mousedown 1
sleep 0.1
screenshot "$E2E_TMP/held1.png"
sleep 0.2
screenshot "$E2E_TMP/held2.png"
xdotool mouseup 1
xdotool key Return
sleep 0.3
screenshot "$E2E_TMP/return.png"
sleep 4
[ "$(window_showings "$MASCOT" | wc -l)" -eq 2 ] || fail "Return did not stop the first draw: its closing remark came"
held1=$(slots "$E2E_TMP/held1.png")
held2=$(slots "$E2E_TMP/held2.png")
[ "$held1" != "$held2" ] || fail "the slots stood still while the button was held on a slot image: $held1"
[ "$(slots "$E2E_TMP/return.png")" = "0 0 0 0 0 0" ] || fail "Return did not reset: $(slots "$E2E_TMP/return.png")"

# --- keypad Enter likewise, in the next draw
xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1
wait_for_showings "$MASCOT" 3 10 || fail "no opening remark for the second draw"
sleep 0.5
xdotool key KP_Enter
sleep 0.3
screenshot "$E2E_TMP/enter.png"
sleep 4
[ "$(window_showings "$MASCOT" | wc -l)" -eq 3 ] || fail "keypad Enter did not stop the second draw: its closing remark came"
[ "$(slots "$E2E_TMP/enter.png")" = "0 0 0 0 0 0" ] || fail "keypad Enter did not reset: $(slots "$E2E_TMP/enter.png")"

close_window "$main"
wait_for_exit "$APP_PID" 15
code=$?
[ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0"
echo "ok: remark lasted $lasted ms through Esc and Alt+F4; flicker ran on under a held button ($held1 / $held2); Return and keypad Enter reset"
