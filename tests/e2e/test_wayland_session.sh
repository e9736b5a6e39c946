#!/usr/bin/env bash
# A GNOME Wayland session (mutter with XWayland, nested on the test's Xvfb),
# known to the program only by WAYLAND_DISPLAY and XDG_SESSION_TYPE: the
# program runs on X11 through XWayland and its windows stand where they
# belong, read from the X server. With a DISPLAY that names no X server it
# runs on Wayland itself instead of ending, and its title bar's maximise
# button, which Qt draws there whatever the window asks for, leaves the
# fixed-size window as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
# mutter's output is a window on this screen: the pointer reaches the
# Wayland clients through it.
XVFB_DISPLAY=$DISPLAY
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
palette=$(wait_for_window --pid "$pid" --timeout 30 "$E2E_PALETTE_TITLE") ||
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

# The main window's objects in the protocol, and the greeting's, which must
# have gone before the main window takes a click.
toplevel=$(sed -n 's/.*xdg_toplevel@\([0-9]*\)\.set_title("Zawamori").*/\1/p' "$log" | head -n 1)
xdg_surface=$(sed -n "s/.*xdg_surface@\\([0-9]*\\)\\.get_toplevel(new id xdg_toplevel@$toplevel).*/\\1/p" "$log")
surface=$(sed -n "s/.*get_xdg_surface(new id xdg_surface@$xdg_surface, wl_surface@\\([0-9]*\\)).*/\\1/p" "$log")
[ -n "$surface" ] || fail "no Wayland surface found for the main window (toplevel $toplevel)"
# The compositor may not activate the main window, and then no greeting comes.
for ((i = 0; i < 600; i++)); do
    greeting=$(sed -n 's/.*xdg_toplevel@\([0-9]*\)\.set_title("おばちゃん.*/\1/p' "$log" | head -n 1)
    [ -n "$greeting" ] && grep -q -- "-> xdg_toplevel@$greeting\.destroy()" "$log" && break
    [ -z "$greeting" ] && ((i >= 150)) && break
    sleep 0.1
done
[ -z "$greeting" ] || grep -q -- "-> xdg_toplevel@$greeting\.destroy()" "$log" ||
    fail "the greeting on Wayland did not close itself within 60 s"

# The compositor places the window: find it by moving the pointer over the
# screen until the main window's surface reports the pointer's entry. Each
# move waits for what it makes the program log, so that an entry is read
# with the move that caused it.
origin=""
for ((y = 40; y < E2E_SCREEN_H; y += 100)); do
    for ((x = 10; x < E2E_SCREEN_W; x += 100)); do
        seen=$(wc -l <"$log")
        DISPLAY=$XVFB_DISPLAY xdotool mousemove --sync "$x" "$y"
        for ((i = 0; i < 20; i++)); do
            tail -n +$((seen + 1)) "$log" | grep -q 'wl_pointer@[0-9]*\.\(enter\|leave\|motion\)(' && break
            sleep 0.01
        done
        sleep 0.05
        entry=$(tail -n +$((seen + 1)) "$log" |
            grep -o "wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@$surface, [0-9.-]*, [0-9.-]*)" | tail -n 1)
        if [ -n "$entry" ]; then
            read -r lx ly < <(sed 's/.*, \([0-9.-]*\), \([0-9.-]*\))$/\1 \2/' <<<"$entry")
            origin="$((x - ${lx%.*})) $((y - ${ly%.*}))"
            break 2
        fi
    done
done
[ -n "$origin" ] || fail "the pointer never entered the main window's surface"
read -r ox oy <<<"$origin"
# Qt's title bar is 30 pixels high and ends 3 pixels outside the 378-pixel
# client area; its maximise button is centred 40 pixels left of the right
# edge, 15 below the top.
# The click only once the program has seen the pointer there. The nested
# compositor reports where the pointer enters a surface, not its moves over
# it: leave the window first, then enter it at the button.
DISPLAY=$XVFB_DISPLAY xdotool mousemove --sync $((ox + 200)) $((oy + 300))
sleep 0.3
seen=$(wc -l <"$log")
DISPLAY=$XVFB_DISPLAY xdotool mousemove --sync $((ox + 378 + 6 - 40)) $((oy + 15))
for ((i = 0; i < 100; i++)); do
    tail -n +$((seen + 1)) "$log" | grep -q "wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@$surface, 344\.0*, 15\.0*)" &&
        break
    sleep 0.02
done
DISPLAY=$XVFB_DISPLAY xdotool click 1
sleep 2
if grep -q -- "-> xdg_toplevel@$toplevel\.set_maximized()" "$log"; then
    last=$(grep -o "xdg_toplevel@$toplevel\.configure([0-9]*, [0-9]*" "$log" | tail -n 1)
    [ "${last##*(}" != "$E2E_SCREEN_W, $E2E_SCREEN_H" ] ||
        fail "the main window stayed maximised after a click on its maximise button ($last)"
    grep -q -- "-> xdg_toplevel@$toplevel\.unset_maximized()" "$log" ||
        fail "the main window did not take back the maximising"
fi
exit 0
