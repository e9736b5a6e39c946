#!/usr/bin/env bash
# The real program on an X screen: its windows appear where they belong, the
# mascot greets once, a second copy is refused, closing says goodbye and ends
# with 0, and a killed copy does not block the next start.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

MASCOT=292x273
PALETTE=250x497
MAIN=378x187
# The main window is centred by its outer size of 386 x 214.
CENTRE_X=$(((E2E_SCREEN_W - 386) / 2))
CENTRE_Y=$(((E2E_SCREEN_H - 214) / 2))

near()
{
    local d=$(($1 - $2))
    [ "${d#-}" -le "${3:-1}" ]
}

start_window_log
start_app
first=$APP_PID

# --- start-up: palette, then the centred main window, then the greeting over it
main=$(wait_for_window --pid "$first" --size "$MAIN" --timeout 60 Zawamori) ||
    fail "no main window 'Zawamori' with a client area of $MAIN; windows: $(describe_windows "$first")"
palette=$(wait_for_window --pid "$first" "$E2E_PALETTE_TITLE") ||
    fail "no palette window '$E2E_PALETTE_NAME'; windows: $(describe_windows "$first")"

eval "$(window_geometry "$palette")"
[ "$X,$Y" = "740,203" ] || fail "palette at $X,$Y, expected 740,203"
eval "$(frame_geometry "$palette")"
[ "$FRAME_W"x"$FRAME_H" = "$PALETTE" ] || fail "palette has a frame: outer size ${FRAME_W}x$FRAME_H"

eval "$(frame_geometry "$main")"
near "$FRAME_X" "$CENTRE_X" && near "$FRAME_Y" "$CENTRE_Y" ||
    fail "main window frame at $FRAME_X,$FRAME_Y, expected the centre $CENTRE_X,$CENTRE_Y"
main_frame_x=$FRAME_X
main_frame_y=$FRAME_Y
# One size only: the window manager offers no maximising.
actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
[ -n "$actions" ] && ! grep -q MAXIMIZE <<<"$actions" || fail "the main window may be maximised: $actions"

wait_for_showings "$MASCOT" 1 30 || fail "the greeting ($MASCOT) did not show and close itself"
read -r palette_shown _ < <(window_showings "$PALETTE")
read -r main_shown _ < <(window_showings "$MAIN")
read -r greet_shown greet_hidden greet_x greet_y < <(window_showings "$MASCOT")
awk -v a="$palette_shown" -v b="$main_shown" 'BEGIN { exit !(a < b) }' ||
    fail "the palette was not on the screen before the main window"
awk -v a="$main_shown" -v b="$greet_shown" 'BEGIN { exit !(a < b) }' ||
    fail "the greeting showed before the main window"
greet_ms=$(ms_between "$greet_shown" "$greet_hidden")
[ "$greet_ms" -ge 700 ] || fail "the greeting stayed $greet_ms ms, expected at least about 1000"
[ "$greet_x,$greet_y" = "$((main_frame_x + 68)),$((main_frame_y - 140))" ] ||
    fail "greeting at $greet_x,$greet_y, expected 68,-140 from the main window's corner $main_frame_x,$main_frame_y"

# --- the greeting comes once: going to the palette and back does not bring it again
read -r palette_x palette_y <<<"$(palette_place)"
xdotool mousemove --sync $((palette_x + 244)) $((palette_y + 100)) click 1 # the palette's right margin, beside the balls
active_is "$palette" 5 || fail "a click on the palette did not activate it"
xdotool windowactivate --sync "$main" 2>/dev/null
active_is "$main" 5 || fail "the main window did not become active again"
# A greeting would be on its way once the activation was handled.
eval "$(window_geometry "$main")"
program_caught_up || fail "the main window did not show the pointer over its draw button"
[ "$(window_showings "$MASCOT" | wc -l)" -eq 1 ] || fail "the greeting showed again after a reactivation"

# --- a second copy: message box, exit 1 once it is dismissed; the first runs on
start_app
second=$APP_PID
box=$(wait_for_window --pid "$second" --timeout 60 Zawamori) || fail "the second copy showed no message box"
eval "$(window_geometry "$box")"
[ "${WIDTH}x$HEIGHT" != "$MAIN" ] || fail "the second copy opened a main window"
[ "$(find_windows --pid "$second" "^$E2E_PALETTE_TITLE\$" | wc -l)" -eq 0 ] || fail "the second copy opened a palette"
sleep 0.5
is_running "$second" || fail "the second copy ended before its message was dismissed"
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key --clearmodifiers Return
wait_for_exit "$second" 20
rc=$?
[ "$rc" -eq 1 ] || fail "the second copy ended with $rc, expected 1"
is_running "$first" || fail "the first copy ended when the second was refused"
[ -n "$(find_windows --pid "$first" --size "$MAIN" Zawamori)" ] || fail "the first copy's main window is gone"

# --- closing: the farewell shows, then the program ends with 0
closed_at=$(now)
close_main "$first" "$main"
wait_for_exit "$first" 30
rc=$?
[ "$rc" -eq 0 ] || fail "closing the main window ended the program with $rc, expected 0"
[ "$(window_showings "$MASCOT" | wc -l)" -eq 2 ] || fail "no farewell: the mascot window showed $(window_showings "$MASCOT" | wc -l) times in all"
read -r bye_shown bye_hidden _ < <(window_showings "$MASCOT" | tail -n 1)
[ "$bye_hidden" != - ] || fail "the farewell was still on the screen when the program ended"
awk -v a="$closed_at" -v b="$bye_shown" 'BEGIN { exit !(a < b) }' || fail "the farewell showed before the close"
bye_ms=$(ms_between "$bye_shown" "$bye_hidden")
[ "$bye_ms" -ge 150 ] || fail "the farewell stayed $bye_ms ms, expected at least about 300"

# --- a killed copy leaves no lock behind
start_app
killed=$APP_PID
wait_for_window --pid "$killed" --size "$MAIN" --timeout 60 Zawamori >/dev/null || fail "a new start after the close failed"
kill -KILL "$killed"
wait "$killed" 2>/dev/null
start_app
after=$APP_PID
wait_for_window --pid "$after" --size "$MAIN" --timeout 60 Zawamori >/dev/null ||
    fail "no main window after the previous copy was killed"
is_running "$after" || fail "the start after a killed copy ended"

exit 0
