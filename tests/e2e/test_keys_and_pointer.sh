#!/usr/bin/env bash
# The keyboard and the pointer at odd moments of a draw: Esc and Alt+F4 do
# not cut the remark short, and the close is carried out when it ends, with
# no flicker; a button held down on a slot image does not pause the flicker,
# and Return or keypad Enter on the focused reset stops it.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

MASCOT=292x273

load_ball_tiles

start_window_log
start_app
main=$(wait_for_window --pid "$APP_PID" --timeout 60 Zawamori) || fail "the main window did not appear"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
eval "$(window_geometry "$main")"
pointer_aside
screenshot "$E2E_TMP/before.png"
ready_button=$(draw_button "$E2E_TMP/before.png")

# --- Esc and Alt+F4 while the opening remark shows: it still lasts its 2 s,
# then the close it kept is carried out: the farewell, exit code 0, and no
# flicker first. The remark never takes the keyboard, so Alt+F4 goes to the
# main window.
xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1 # 当てるでぇー
remark=$(wait_for_window --pid "$APP_PID" --size "$MASCOT" --timeout 10 '.*') || fail "no opening remark"
[ "$(xdotool getactivewindow)" = "$main" ] || fail "the remark took the keyboard from the main window"
xdotool key Escape
sleep 0.2
since=$(date +%s%N)
xdotool key --clearmodifiers alt+F4
sleep 0.2
xdotool key Escape
# Until the farewell the slots stay blank (or hidden under the mascot).
until farewell_or_ended "$APP_PID" 2; do
    [ "$(date +%s%N)" -lt $((since + E2E_CLOSE_SECONDS * 1000000000)) ] ||
        fail "no farewell within $E2E_CLOSE_SECONDS s of Alt+F4 during the remark; windows: $(describe_windows "$APP_PID")"
    screenshot "$E2E_TMP/closing.png"
    ! slots_numbered "$E2E_TMP/closing.png" ||
        fail "the draw went on after Alt+F4: the slots show $(slot_balls "$E2E_TMP/closing.png")"
    sleep 0.05
done
wait_for_exit "$APP_PID" 30
code=$?
[ "$code" -ne 124 ] || fail "the program did not end after Alt+F4 during the remark; on the screen: $(describe_windows "$APP_PID")"
[ "$code" -eq 0 ] || fail "Alt+F4 during the remark ended the program with $code, expected 0"
showings=$(window_showings "$MASCOT")
[ "$(wc -l <<<"$showings")" -eq 3 ] ||
    fail "expected the greeting, the remark and the farewell, the mascot showed: $(tr '\n' ';' <<<"$showings")"
read -r shown hidden _ <<<"$(sed -n 2p <<<"$showings")"
lasted=$(ms_between "$shown" "$hidden")
[ "$lasted" -ge 1700 ] || fail "the remark lasted $lasted ms with Esc and Alt+F4 pressed, not its 2 s"

# --- the program again, for a draw of its own
start_app
main=$(wait_for_window --pid "$APP_PID" --timeout 60 Zawamori) || fail "the main window did not appear the second time"
wait_for_showings "$MASCOT" 4 30 || fail "the greeting did not show and close itself the second time"
eval "$(window_geometry "$main")"
xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1
wait_for_showings "$MASCOT" 5 10 || fail "no opening remark in the second run"

# --- during the flicker: the mouse button held down on slot 1, then Return on
# the focused "やりなおし".
xdotool mousemove --sync $((X + SLOT_LEFTS[0] + 19)) $((Y + SLOT_TOP + 19)) mousedown 1
shot_until "$E2E_TMP/held1.png" 10 slots_drawn || fail "no numbers in the slots while the button was held"
held1=$(slot_balls "$E2E_TMP/held1.png")
shot_until "$E2E_TMP/held2.png" 10 slots_drawn_other "$held1" ||
    fail "the slots stood still while the button was held on a slot image: $held1"
held2=$(slot_balls "$E2E_TMP/held2.png")
xdotool mouseup 1
xdotool key Return
shot_until "$E2E_TMP/return.png" 10 slots_blank || fail "Return did not reset: $(slot_balls "$E2E_TMP/return.png")"
pointer_aside
# The drawing ends once it sees the reset; it would say its closing remark
# before it gave the draw button back.
shot_until "$E2E_TMP/return-end.png" 10 draw_button_is "$ready_button" || fail "the first draw did not end after Return"
[ "$(window_showings "$MASCOT" | wc -l)" -eq 5 ] || fail "Return did not stop the first draw: its closing remark came"

# --- keypad Enter likewise, in the next draw
xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1
pointer_aside
wait_for_showings "$MASCOT" 6 10 || fail "no opening remark for the second draw"
shot_until "$E2E_TMP/second.png" 10 slots_drawn || fail "no numbers in the slots in the second draw"
xdotool key KP_Enter
shot_until "$E2E_TMP/enter.png" 10 slots_blank || fail "keypad Enter did not reset: $(slot_balls "$E2E_TMP/enter.png")"
shot_until "$E2E_TMP/enter-end.png" 10 draw_button_is "$ready_button" || fail "the second draw did not end after keypad Enter"
[ "$(window_showings "$MASCOT" | wc -l)" -eq 6 ] || fail "keypad Enter did not stop the second draw: its closing remark came"

close_main "$APP_PID" "$main"
wait_for_exit "$APP_PID" 30
code=$?
[ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0; on the screen: $(describe_windows "$APP_PID")"
echo "ok: remark lasted $lasted ms through Esc and Alt+F4, then the farewell and 0; flicker ran on under a held button ($held1 / $held2); Return and keypad Enter reset"
