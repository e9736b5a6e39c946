#!/usr/bin/env bash
# Fixing numbers without dragging, on a real screen: with the keyboard alone
# (F6 to the palette, arrows to ball 7, the key 3, a draw that keeps it, the
# key 3 in the main window to release it) and with single clicks (ball 9,
# then slot 4). Set E2E_SHOTS to a folder to keep the palette's pictures.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
# With this seed neither drop is refused, the one before the draw nor the one after.
export ZAWAMORI_SEED=1

MASCOT=292x273
PALETTE=250x497
MAIN=378x187

load_ball_tiles

keep_shot()
{
    [ -n "${E2E_SHOTS:-}" ] && convert "$1" -crop "${PALETTE}+$(palette_place | tr ' ' +)" +repage "$E2E_SHOTS/$2" || true
}

start_window_log
start_app
main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) || fail "the main window did not appear"
palette=$(wait_for_window --pid "$APP_PID" "$E2E_PALETTE_TITLE") || fail "no palette window '$E2E_PALETTE_NAME'"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
eval "$(window_geometry "$main")"
xdotool windowactivate --sync "$main"
active_is "$main" 2 || fail "the main window is not active after the greeting"

# --- the keyboard alone
xdotool key F6
active_is "$palette" 2 || fail "F6 did not bring the keyboard to the palette"
xdotool key Down Down Down Down Down Down
shot_until "$E2E_TMP/focus7.png" 10 ring_is 7 focused || true
[ "$(ring_of "$E2E_TMP/focus7.png" 7)" = focused ] || fail "ball 7 shows no focus ring after F6 and six Downs: $(ring_of "$E2E_TMP/focus7.png" 7)"
[ "$(ring_of "$E2E_TMP/focus7.png" 1)" = none ] || fail "ball 1 kept a ring"

xdotool key 3
shot_until "$E2E_TMP/fixed.png" 10 slot_shows 3 7 || true
[ "$(slot_ball "$E2E_TMP/fixed.png" 3)" = 7 ] || fail "slot 3 shows $(slot_ball "$E2E_TMP/fixed.png" 3) after the key 3, expected 7"
[ "$(slot_frame "$E2E_TMP/fixed.png" 3)" = navy ] || fail "slot 3 is not framed in navy after the key 3"
for s in 1 2 4 5 6; do
    [ "$(slot_ball "$E2E_TMP/fixed.png" "$s")" = 0 ] || fail "slot $s changed with the key 3"
done

# Space chooses the focused ball; the focus moves on, the choice stays.
xdotool key space Down
shot_until "$E2E_TMP/chosen.png" 10 ring_is 8 focused || true
keep_shot "$E2E_TMP/chosen.png" palette-chosen-7-focus-8.png
[ "$(ring_of "$E2E_TMP/chosen.png" 7)" = selected ] || fail "ball 7 is not ringed in navy after Space: $(ring_of "$E2E_TMP/chosen.png" 7)"
[ "$(ring_of "$E2E_TMP/chosen.png" 8)" = focused ] || fail "ball 8 has no focus ring: $(ring_of "$E2E_TMP/chosen.png" 8)"
xdotool key Escape
shot_until "$E2E_TMP/letgo.png" 10 ring_is 7 none || true
[ "$(ring_of "$E2E_TMP/letgo.png" 7)" = none ] || fail "Esc did not let go of ball 7"

xdotool key F6
active_is "$main" 2 || fail "F6 did not bring the keyboard back to the main window"
showings=$(window_showings "$MASCOT" | wc -l)
xdotool key Tab space # from the reset button on to 当てるでぇー
wait_for_showings "$MASCOT" $((showings + 2)) 20 || fail "the draw did not run from the keyboard"
# The remark covered the slots; they show once drawn again.
shot_until "$E2E_TMP/drawn.png" 10 slots_drawn || true
pick=()
for s in 1 2 3 4 5 6; do pick+=("$(slot_ball "$E2E_TMP/drawn.png" "$s")"); done
[ "${pick[2]}" = 7 ] || fail "the draw did not keep 7 in slot 3: ${pick[*]}"
[ "$(slot_frame "$E2E_TMP/drawn.png" 3)" = navy ] || fail "slot 3 lost its frame in the draw"

xdotool key 3
shot_until "$E2E_TMP/released.png" 10 slot_shows 3 0 || true
[ "$(slot_ball "$E2E_TMP/released.png" 3)" = 0 ] || fail "the key 3 did not release slot 3"
[ "$(slot_frame "$E2E_TMP/released.png" 3)" = none ] || fail "slot 3 kept its frame after the key 3"
[ "$(slot_ball "$E2E_TMP/released.png" 1)" = "${pick[0]}" ] || fail "the key 3 changed slot 1"

# --- single clicks
read -r bx by <<<"$(palette_ball_corner 9)"
xdotool mousemove --sync $((bx + 19)) $((by + 19)) click 1
shot_until "$E2E_TMP/clicked9.png" 10 ring_is 9 selected || true
keep_shot "$E2E_TMP/clicked9.png" palette-clicked-9.png
[ "$(ring_of "$E2E_TMP/clicked9.png" 9)" = selected ] || fail "a click on ball 9 did not ring it: $(ring_of "$E2E_TMP/clicked9.png" 9)"
for n in 1 8; do
    [ "$(ring_of "$E2E_TMP/clicked9.png" "$n")" = none ] || fail "ball $n shows the keyboard's ring after a click"
done

xdotool mousemove --sync $((X + SLOT_LEFTS[3] + 19)) $((Y + SLOT_TOP + 19)) click 1
shot_until "$E2E_TMP/placed.png" 10 slot_shows 4 9 || true
[ "$(slot_ball "$E2E_TMP/placed.png" 4)" = 9 ] || fail "slot 4 shows $(slot_ball "$E2E_TMP/placed.png" 4) after the clicks, expected 9"
[ "$(slot_frame "$E2E_TMP/placed.png" 4)" = navy ] || fail "slot 4 is not framed after the clicks"
[ "$(ring_of "$E2E_TMP/placed.png" 9)" = none ] || fail "ball 9 is still chosen after it was placed"

# With nothing chosen a click on a slot does nothing.
xdotool mousemove --sync $((X + SLOT_LEFTS[4] + 19)) $((Y + SLOT_TOP + 19)) click 1
program_caught_up || fail "the draw button did not show the pointer over it"
screenshot "$E2E_TMP/nothing.png"
[ "$(slot_ball "$E2E_TMP/nothing.png" 5)" = "${pick[4]}" ] && [ "$(slot_frame "$E2E_TMP/nothing.png" 5)" = none ] ||
    fail "a click on slot 5 with no ball chosen changed it"
showings=$(window_showings "$MASCOT" | wc -l)
[ "$showings" -eq 3 ] ||
    fail "the mascot showed $showings times, expected 3: the greeting and the draw's two remarks, no refusal"

close_main "$APP_PID" "$main"
wait_for_exit "$APP_PID" 30
code=$?
[ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0; on the screen: $(describe_windows "$APP_PID")"
echo "ok: ball 7 fixed by F6, six Downs and the key 3, kept by a draw (${pick[*]}), released by the key 3; ball 9 fixed in slot 4 by two clicks"
