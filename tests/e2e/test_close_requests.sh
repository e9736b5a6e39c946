#!/usr/bin/env bash
# One Alt+F4 closes the program whatever it is doing: sent to the main window
# when idle, during the opening remark, the flicker or the closing remark, and
# to the palette when idle or during the flicker. Each row starts the program
# on a screen of its own and expects the farewell as the mascot's very next
# showing, then exit code 0. A request during a remark waits for its end
# (the remark is not cut short), and no draw starts or goes on after it.
source "$(dirname "$0")/lib.sh"
app=${1:-}

MASCOT=292x273
COMPACT_H=187

# window to close, then the state it is closed in.
rows=(
    "main idle"
    "main opening-remark"
    "main flicker"
    "main closing-remark"
    "palette idle"
    "palette flicker"
)

# showing_open N: the mascot's Nth showing is on the screen now.
showing_open()
{
    [ "$(window_showings "$MASCOT" | sed -n "${1}p" | awk '{ print $2 }')" = - ]
}

# showings: how many times the mascot has shown so far.
showings()
{
    window_showings "$MASCOT" | wc -l
}

# click_ball N: a click on ball N in the palette.
click_ball()
{
    local bx by
    read -r bx by <<<"$(palette_ball_corner "$1")"
    xdotool mousemove --sync $((bx + 19)) $((by + 19)) click 1
}

start_draw()
{
    xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1 # 当てるでぇー
    pointer_aside
}

# in_flicker: after start_draw, the opening remark over and the slots changing.
in_flicker()
{
    wait_for_showings "$MASCOT" 2 10 || fail "no opening remark after the draw button"
    shot_until "$E2E_TMP/flicker1.png" 10 slots_drawn || fail "no numbers in the slots after the opening remark"
    shot_until "$E2E_TMP/flicker2.png" 10 slots_drawn_other "$(slot_balls "$E2E_TMP/flicker1.png")" ||
        fail "the slots did not change after the opening remark"
}

one_close()
{
    local window=$1 state=$2 target
    e2e_init "$app"
    load_ball_tiles
    start_window_log
    start_app
    wait_for_greeted_main "$APP_PID"
    eval "$(window_geometry "$MAIN_WINDOW")"
    pointer_aside
    local palette
    palette=$(wait_for_window --pid "$APP_PID" "$E2E_PALETTE_TITLE") || fail "no palette"

    # --- the state
    case $state in
    idle) ;;
    opening-remark)
        start_draw
        await 10 showing_open 2 || fail "no opening remark after the draw button"
        ;;
    flicker) start_draw && in_flicker ;;
    closing-remark)
        start_draw
        await 20 showing_open 3 || fail "no closing remark after the draw"
        ;;
    esac
    case $window in
    main) target=$MAIN_WINDOW ;;
    palette)
        click_ball 7
        target=$palette
        ;;
    esac
    # The remark never takes the keyboard: it stays where it was.
    active_is "$target" 5 || fail "the $window window did not have the keyboard; active: $(xdotool getactivewindow 2>/dev/null)"

    # --- one Alt+F4
    local since before pressed
    since=$(date +%s%N)
    screenshot "$E2E_TMP/before-close.png"
    before=$(showings)
    pressed=$(now)
    xdotool key --clearmodifiers alt+F4
    # The request went out in the state the row is about.
    local shown hidden
    case $state in
    *-remark)
        read -r shown hidden _ <<<"$(window_showings "$MASCOT" | sed -n "${before}p")"
        [ "$hidden" = - ] || [ "$(ms_between "$pressed" "$hidden")" -gt 0 ] ||
            fail "the remark was over before Alt+F4 was sent"
        ;;
    flicker) [ "$before" -eq 2 ] || fail "the closing remark had come before Alt+F4 was sent" ;;
    esac

    # Until the farewell no draw may start: the idle slots and those under
    # the opening remark stay blank.
    local deadline=$((since + E2E_CLOSE_SECONDS * 1000000000)) watch=false shot="$E2E_TMP/after-close.png"
    case $state in idle | opening-remark) watch=true ;; esac
    until farewell_or_ended "$APP_PID" "$before"; do
        [ "$(date +%s%N)" -lt "$deadline" ] ||
            fail "no farewell within $E2E_CLOSE_SECONDS s of one Alt+F4; windows: $(describe_windows "$APP_PID"); slots: $(slot_balls "$E2E_TMP/before-close.png") at the press, $(screenshot "$shot" && slot_balls "$shot") now"
        if $watch; then
            screenshot "$shot"
            ! slots_numbered "$shot" || fail "a draw ran after Alt+F4: the slots show $(slot_balls "$shot")"
        fi
        sleep 0.05
    done

    wait_for_exit "$APP_PID" 30
    local code=$?
    [ "$code" -ne 124 ] ||
        fail "the mascot showed again after Alt+F4, but the program did not end within 30 s: not the farewell (showings: $before before Alt+F4, $(showings) now); windows: $(describe_windows "$APP_PID")"
    [ "$code" -eq 0 ] || fail "the program ended with $code, expected 0"

    # The request reached the state it was meant for, and the farewell alone
    # followed it.
    local all
    all=$(window_showings "$MASCOT")
    read -r shown _ <<<"$(sed -n "$((before + 1))p" <<<"$all")"
    [ -n "$shown" ] || fail "the program ended without a farewell"
    [ "$(ms_between "$pressed" "$shown")" -ge 0 ] || fail "the mascot's next showing began before Alt+F4 was sent"
    [ "$(wc -l <<<"$all")" -eq $((before + 1)) ] ||
        fail "the mascot showed $(($(wc -l <<<"$all") - before)) times after Alt+F4, not the farewell alone: $(tr '\n' ';' <<<"$all")"
    if [[ $state == *-remark ]]; then
        read -r shown hidden _ <<<"$(sed -n "${before}p" <<<"$all")"
        [ "$(ms_between "$shown" "$hidden")" -ge 1700 ] ||
            fail "the remark lasted $(ms_between "$shown" "$hidden") ms with the close request, not its 2 s"
    fi
    echo "$window $state: the farewell and 0"
}

failed=()
for row in "${rows[@]}"; do
    read -r window state <<<"$row"
    echo "--- Alt+F4 on the $window window, $state" >&2
    (one_close "$window" "$state") || failed+=("$window/$state")
done
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: ${#failed[@]} of ${#rows[@]}: ${failed[*]}" >&2; exit 1; }
echo "ok: ${#rows[@]} close requests, each answered by the farewell and exit code 0"
