#!/usr/bin/env bash
# A draw as a person sees it: the remark, the flicker, a sorted pick that
# stays, the closing remark; and "やりなおし" during the flicker stops it.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

MASCOT=292x273

load_ball_tiles

# settled SHOT: the drawing is over, the draw button back, the pick shown.
settled()
{
    draw_button_is "$ready_button" "$1" && slots_drawn "$1"
}

click_at()
{
    xdotool mousemove --sync "$1" "$2" click 1
}

start_window_log
start_app
main=$(wait_for_window --pid "$APP_PID" --timeout 60 Zawamori) || fail "the main window did not appear"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
eval "$(window_geometry "$main")"

pointer_aside
screenshot "$E2E_TMP/before.png"
ready_button=$(draw_button "$E2E_TMP/before.png")
[ "$(slot_balls "$E2E_TMP/before.png")" = "0 0 0 0 0 0" ] || fail "the slots do not start blank: $(slot_balls "$E2E_TMP/before.png")"

# --- a whole draw: opening remark, fifty combinations, closing remark, the pick stays
click_at $((X + 114)) $((Y + 132)) # 当てるでぇー
pointer_aside
wait_for_showings "$MASCOT" 2 10 || fail "no opening remark after pressing the draw button"
shot_until "$E2E_TMP/during1.png" 10 slots_drawn || fail "no numbers in the slots after the remark: $(slot_balls "$E2E_TMP/during1.png")"
during1=$(slot_balls "$E2E_TMP/during1.png")
shot_until "$E2E_TMP/during2.png" 10 slots_drawn_other "$during1" || fail "the slots did not change while drawing: $during1"
[ "$(window_showings "$MASCOT" | wc -l)" -eq 2 ] || fail "the closing remark came before the slots changed"
wait_for_showings "$MASCOT" 3 15 || fail "no closing remark after the drawing"
# The remark covered the slots: the pick shows once they are drawn again.
shot_until "$E2E_TMP/pick.png" 10 settled || fail "the draw button did not come back after the drawing"
pick=$(slot_balls "$E2E_TMP/pick.png")
read -r -a numbers <<<"$pick"
for i in 0 1 2 3 4 5; do
    [[ ${numbers[$i]} =~ ^[0-9]+$ ]] && [ "${numbers[$i]}" -ge 1 ] && [ "${numbers[$i]}" -le 43 ] ||
        fail "slot $((i + 1)) shows no ball number after the draw: $pick"
    [ "$i" -eq 0 ] || [ "${numbers[$i]}" -gt "${numbers[$((i - 1))]}" ] || fail "the pick is not ascending: $pick"
done
program_caught_up || fail "the draw button did not show the pointer over it"
screenshot "$E2E_TMP/later.png"
[ "$(slot_balls "$E2E_TMP/later.png")" = "$pick" ] || fail "the pick did not stay: $pick, then $(slot_balls "$E2E_TMP/later.png")"

# --- the reset during the flicker stops it: blank balls, and no closing remark
click_at $((X + 114)) $((Y + 132))
pointer_aside
wait_for_showings "$MASCOT" 4 10 || fail "no opening remark for the second draw"
shot_until "$E2E_TMP/flicker.png" 10 slots_drawn || fail "no numbers in the slots in the second draw"
click_at $((X + 313)) $((Y + 132)) # やりなおし
shot_until "$E2E_TMP/reset.png" 10 slots_blank ||
    fail "the reset did not blank the slots: $(slot_balls "$E2E_TMP/reset.png"); mascot showings: $(window_showings "$MASCOT" | wc -l)"
pointer_aside
# The drawing ends once it sees the reset; it would say its closing remark
# before it gave the button back.
shot_until "$E2E_TMP/after-reset.png" 10 draw_button_is "$ready_button" || fail "the drawing did not end after the reset"
[ "$(window_showings "$MASCOT" | wc -l)" -eq 4 ] || fail "a closing remark followed the reset"
slots_blank "$E2E_TMP/after-reset.png" || fail "the drawing went on after the reset: $(slot_balls "$E2E_TMP/after-reset.png")"

close_main "$APP_PID" "$main"
wait_for_exit "$APP_PID" 30
code=$?
[ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0; on the screen: $(describe_windows "$APP_PID")"
echo "ok: draw shown and kept ($pick); reset stops the drawing"
