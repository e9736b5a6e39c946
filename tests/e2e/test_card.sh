#!/usr/bin/env bash
# The card on real screens, by keys alone: F6 and the arrows mark 7 to be in
# every line and 13 in none, F7 opens the card, Ctrl+Return fills its five
# lines in one draw (one opening and one closing remark). The card stands
# wholly on the screen, off the main window and the palette, and goes away
# with the main window when it is minimised.
#
# With E2E_SHOTS set to a folder, a picture of each screen goes there.
source "$(dirname "$0")/lib.sh"
app=${1:-}

# screen and scale
rows=(
    "1024x768 1"
    "1920x1080 1"
    "2048x1536 2"
    "3840x2160 2"
)

overlap()
{
    [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]
}

mapped()
{
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

unmapped()
{
    ! mapped "$1"
}

one_screen()
{
    local size=$1 scale=$2
    E2E_SCREEN_W=${size%x*} E2E_SCREEN_H=${size#*x}
    e2e_init "$app"
    export QT_SCALE_FACTOR=$scale
    local mascot="$((292 * scale))x$((273 * scale))"

    start_window_log
    start_app
    local main palette card
    main=$(wait_for_window --pid "$APP_PID" --size "$((378 * scale))x$((187 * scale))" --timeout 60 Zawamori) ||
        fail "$size: no main window"
    palette=$(wait_for_window --pid "$APP_PID" --size "$((250 * scale))x$((497 * scale))" '.*') ||
        fail "$size: no palette"
    wait_for_showings "$mascot" 1 30 || fail "$size: the greeting did not come and go"
    xdotool windowactivate --sync "$main" 2>/dev/null
    active_is "$main" 5 || fail "$size: the main window did not get the keyboard"

    # Ball 1 has the palette's ring first, ten balls a column: six down to 7,
    # Insert; right to 17 and four up to 13, Delete; back.
    xdotool key --clearmodifiers F6
    active_is "$palette" 5 || fail "$size: F6 did not go to the palette"
    xdotool key --clearmodifiers --delay 60 Down Down Down Down Down Down Insert Right Up Up Up Up Delete F6
    active_is "$main" 5 || fail "$size: F6 did not come back to the main window"

    xdotool key --clearmodifiers F7
    card=$(wait_for_window --pid "$APP_PID" --timeout 10 "$E2E_CARD_TITLE") || fail "$size: F7 opened no card"
    active_is "$card" 5 || fail "$size: the card did not get the keyboard"

    local FRAME_X FRAME_Y FRAME_W FRAME_H
    eval "$(frame_geometry "$main")"
    local main_frame=("$FRAME_X" "$FRAME_Y" "$FRAME_W" "$FRAME_H")
    eval "$(frame_geometry "$palette")"
    local palette_frame=("$FRAME_X" "$FRAME_Y" "$FRAME_W" "$FRAME_H")
    eval "$(frame_geometry "$card")"
    local card_frame=("$FRAME_X" "$FRAME_Y" "$FRAME_W" "$FRAME_H")
    echo "$size scale $scale: card frame ${FRAME_W}x$FRAME_H+$FRAME_X+$FRAME_Y (device pixels)"
    [ "$FRAME_X" -ge 0 ] && [ "$FRAME_Y" -ge 0 ] && [ $((FRAME_X + FRAME_W)) -le "$E2E_SCREEN_W" ] &&
        [ $((FRAME_Y + FRAME_H)) -le "$E2E_SCREEN_H" ] || fail "$size: the card is not wholly on the screen"
    ! overlap "${card_frame[@]}" "${main_frame[@]}" || fail "$size: the card covers the main window"
    ! overlap "${card_frame[@]}" "${palette_frame[@]}" || fail "$size: the card covers the palette"

    local before
    before=$(window_showings "$mascot" | awk '$2 != "-"' | wc -l)
    local started
    started=$(now)
    xdotool key --clearmodifiers ctrl+Return
    wait_for_showings "$mascot" $((before + 2)) 60 || fail "$size: the draw's two remarks did not come and go"
    echo "$size: five lines filled in one draw, $(ms_between "$started" "$(now)") ms from Ctrl+Return to the closing remark's end"
    sleep 1
    [ "$(window_showings "$mascot" | awk '$2 != "-"' | wc -l)" -eq $((before + 2)) ] ||
        fail "$size: one draw for the card showed the mascot more than twice"
    pointer_aside
    [ -z "${E2E_SHOTS:-}" ] || screenshot "$E2E_SHOTS/card-$size-x$scale.png"

    xdotool windowminimize "$main" 2>/dev/null
    await 10 unmapped "$card" || fail "$size: the card stayed on the screen with the main window minimised"
    xdotool windowactivate "$main" 2>/dev/null
    await 10 mapped "$card" || fail "$size: the card did not come back with the main window"

    close_main "$APP_PID" "$main"
    wait_for_exit "$APP_PID" 20 || fail "$size: the program did not end after the close"
}

for row in "${rows[@]}"; do
    read -r size scale <<<"$row"
    (one_screen "$size" "$scale") || exit 1
done
exit 0
