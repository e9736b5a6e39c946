#!/usr/bin/env bash
# A GNOME Wayland session (mutter with XWayland, nested on the test's Xvfb),
# known to the program only by WAYLAND_DISPLAY and XDG_SESSION_TYPE: the
# program runs on X11 through XWayland and its windows stand where they
# belong, read from the X server. With a DISPLAY that names no X server it
# runs on Wayland itself instead of ending.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
start_nested_mutter

MASCOT=292x273
PALETTE=250x497
MAIN=378x187
# The main window's frame is centred by its outer size of 386 x 214.
CENTRE_X=$(((E2E_SCREEN_W - 386) / 2))
CENTRE_Y=$(((E2E_SCREEN_H - 214) / 2))

start_window_log
start_app
pid=$APP_PID

main=$(wait_for_window --pid "$pid" --size "$MAIN" --timeout 90 Zawamori) ||
    fail "no main window on the XWayland server; windows: $(describe_windows "$pid")"
palette=$(wait_for_window --pid "$pid" --size "$PALETTE" --timeout 30 '.*') ||
    fail "no palette on the XWayland server; windows: $(describe_windows "$pid")"

eval "$(window_geometry "$palette")"
[ "$X,$Y" = "740,203" ] || fail "palette at $X,$Y, expected 740,203"
# mutter decorates the main window after mapping it: wait for its frame to settle.
for ((i = 0; i < 100; i++)); do
    eval "$(frame_geometry "$main")"
    [ "$FRAME_X,$FRAME_Y" = "$CENTRE_X,$CENTRE_Y" ] && break
    sleep 0.1
done
[ "$FRAME_X,$FRAME_Y" = "$CENTRE_X,$CENTRE_Y" ] ||
    fail "main window frame at $FRAME_X,$FRAME_Y, expected the centre $CENTRE_X,$CENTRE_Y"

actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
[ -n "$actions" ] && ! grep -q MAXIMIZE <<<"$actions" || fail "the main window may be maximised: $actions"

wait_for_showings "$MASCOT" 1 60 || fail "the greeting ($MASCOT) did not show and close itself"
read -r _ _ greet_x greet_y < <(window_showings "$MASCOT")
[ "$greet_x,$greet_y" = "$((CENTRE_X + 68)),$((CENTRE_Y - 140))" ] ||
    fail "greeting at $greet_x,$greet_y, expected 68,-140 from the main window's corner $CENTRE_X,$CENTRE_Y"

# A draw: the auntie speaks before it, above and right of the main window.
eval "$(window_geometry "$main")"
xdotool mousemove --sync $((X + 17 + 97)) $((Y + 120 + 12)) click 1
wait_for_showings "$MASCOT" 2 60 || fail "the mascot did not speak before the draw"
read -r _ _ speech_x speech_y < <(window_showings "$MASCOT" | sed -n 2p)
[ "$speech_x,$speech_y" = "$((CENTRE_X + 130)),$((CENTRE_Y - 210))" ] ||
    fail "speech at $speech_x,$speech_y, expected 130,-210 from the main window's corner $CENTRE_X,$CENTRE_Y"
kill -KILL "$pid"
wait "$pid" 2>/dev/null

# --- DISPLAY names no X server: native Wayland, seen in the Wayland protocol
# the program speaks, where its main window gets the program's title.
dead=":$(($(sed 's/^://' <<<"$DISPLAY") + 4091))"
DISPLAY=$dead WAYLAND_DEBUG=client start_app
pid=$APP_PID
log="$E2E_TMP/app1.log"
for ((i = 0; i < 600; i++)); do
    is_running "$pid" || break
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Zawamori")' "$log" && break
    sleep 0.1
done
if ! is_running "$pid"; then
    wait "$pid"
    fail "with DISPLAY=$dead the program ended with $? instead of running on Wayland"
fi
grep -q 'xdg_toplevel@[0-9]*\.set_title("Zawamori")' "$log" ||
    fail "with DISPLAY=$dead no Wayland window titled 'Zawamori' within 60 s"
exit 0
