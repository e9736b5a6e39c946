#!/usr/bin/env bash
# The windows on screens of several sizes, each its own Xvfb with openbox:
# the main window centred, the palette at its 1024 x 768 distance from it
# (421, -74), moved only as far as the screen needs, wholly on it and, on a
# screen wide enough for both side by side, off the main window, grown for
# the picture view too: where centring the main window leaves no room beside
# it, the pair stands centred. On one screen, minimising the main window takes the
# palette along and restoring brings both back where they were, the palette
# above the main window.
#
# With E2E_SHOTS set to a folder, a picture of each screen goes there.
source "$(dirname "$0")/lib.sh"
app=${1:-}

MAIN=378x187
PALETTE=250x497

# screen, scale, then the main window's frame corner and the palette's corner
# in logical pixels, worked out by hand.
rows=(
    "1024x768 1 319 277 740 203"
    "1280x1024 1 447 405 868 331"
    "1920x1080 1 767 433 1188 359"
    "2560x1440 2 447 253 868 179"
    "800x600 1 64 193 485 103"
)

# wm_state ID: "Normal", "Iconic" or "" (withdrawn or gone).
wm_state()
{
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

state_is()
{
    [ "$(wm_state "$1")" = "$2" ]
}

mapped()
{
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

unmapped()
{
    ! mapped "$1"
}

# above FIRST SECOND: FIRST comes later than SECOND in the window manager's
# stacking order (bottom to top), so it is drawn over it.
above()
{
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
        '{ for (i = 1; i <= NF; i++) { if ($i == a) pa = i; if ($i == b) pb = i } } END { exit !(pa > pb && pb > 0) }' \
        <<<"$order"
}

# frame_at ID X,Y: the window's frame corner is there (given "-", prints it).
frame_at()
{
    local FRAME_X FRAME_Y FRAME_W FRAME_H
    eval "$(frame_geometry "$1")"
    [ "$2" != - ] || { echo "$FRAME_X,$FRAME_Y"; return 0; }
    [ "$FRAME_X,$FRAME_Y" = "$2" ]
}

# overlap AX AY AW AH BX BY BW BH: the two rectangles share a pixel.
overlap()
{
    [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]
}

one_screen()
{
    local size=$1 scale=$2 main_x=$3 main_y=$4 pal_x=$5 pal_y=$6 minimise=$7
    E2E_SCREEN_W=${size%x*} E2E_SCREEN_H=${size#*x}
    e2e_init "$app"
    export QT_SCALE_FACTOR=$scale
    E2E_PALETTE_SIZE="$((250 * scale))x$((497 * scale))"
    local logical_w=$((E2E_SCREEN_W / scale)) logical_h=$((E2E_SCREEN_H / scale))
    local client_size="$((378 * scale))x$((187 * scale))" palette_size="$((250 * scale))x$((497 * scale))"

    start_window_log
    start_app
    local main palette
    main=$(wait_for_window --pid "$APP_PID" --size "$client_size" --timeout 60 Zawamori) ||
        fail "$size: no main window; windows: $(describe_windows "$APP_PID")"
    palette=$(wait_for_window --pid "$APP_PID" --size "$palette_size" '.*') ||
        fail "$size: no palette; windows: $(describe_windows "$APP_PID")"
    wait_for_showings "$((292 * scale))x$((273 * scale))" 1 30 || fail "$size: the greeting did not come and go"

    local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_W FRAME_H
    eval "$(frame_geometry "$main")"
    local mx=$FRAME_X my=$FRAME_Y mw=$FRAME_W mh=$FRAME_H
    eval "$(window_geometry "$palette")"
    local px=$X py=$Y
    echo "$size scale $scale: main window frame ${mw}x$mh+$mx+$my, palette ${WIDTH}x$HEIGHT+$px+$py (device pixels)"
    [ -z "${E2E_SHOTS:-}" ] || screenshot "$E2E_SHOTS/screen-$size-x$scale.png"

    [ "$mx,$my" = "$((main_x * scale)),$((main_y * scale))" ] ||
        fail "$size: main window frame at $mx,$my, expected the centre $((main_x * scale)),$((main_y * scale))"
    [ "$px,$py" = "$((pal_x * scale)),$((pal_y * scale))" ] ||
        fail "$size: palette at $px,$py, expected $((pal_x * scale)),$((pal_y * scale))"
    [ "$px" -ge 0 ] && [ "$py" -ge 0 ] && [ $((px + WIDTH)) -le "$E2E_SCREEN_W" ] &&
        [ $((py + HEIGHT)) -le "$E2E_SCREEN_H" ] || fail "$size: the palette is not wholly on the screen"
    if [ "$logical_w" -ge $((386 + 250)) ] && [ "$logical_h" -ge 497 ]; then
        ! overlap "$px" "$py" "$WIDTH" "$HEIGHT" "$mx" "$my" "$mw" "$mh" ||
            fail "$size: the palette covers the main window"
        # Grown for the picture view the main window is 406 high, frame included.
        ! overlap "$px" "$py" "$WIDTH" "$HEIGHT" "$mx" "$my" "$mw" $((406 * scale)) ||
            fail "$size: the palette would cover the main window grown for the picture view"
    fi

    if [ "$minimise" = minimise ]; then
        above "$palette" "$main" || fail "$size: the palette is not stacked above the main window"
        xdotool windowminimize --sync "$main" 2>/dev/null || xdotool windowminimize "$main"
        await 10 state_is "$main" Iconic || fail "$size: the main window did not minimise: $(wm_state "$main")"
        await 10 unmapped "$palette" || fail "$size: the palette stayed on the screen with the main window minimised"
        [ -z "${E2E_SHOTS:-}" ] || screenshot "$E2E_SHOTS/screen-$size-minimised.png"
        xdotool windowactivate "$main" 2>/dev/null
        await 10 state_is "$main" Normal || fail "$size: the main window did not come back: $(wm_state "$main")"
        await 10 mapped "$palette" || fail "$size: the palette did not come back with the main window"
        eval "$(window_geometry "$palette")"
        [ "$X,$Y" = "$px,$py" ] || fail "$size: the palette came back at $X,$Y, not at $px,$py"
        # openbox shows the way back to the window's place for a moment.
        await 5 frame_at "$main" "$mx,$my" || fail "$size: the main window came back at $(frame_at "$main" -)"
        active_is "$main" 5 || fail "$size: the main window is not active after the restore"
        above "$palette" "$main" || fail "$size: after the restore the palette is under the main window"
        echo "$size: minimised and restored together, the palette back at $X,$Y and above"
    fi

    close_main "$APP_PID" "$main"
    wait_for_exit "$APP_PID" 20 || fail "$size: the program did not end after the close"
}

failed=()
for row in "${rows[@]}"; do
    read -r size scale main_x main_y pal_x pal_y <<<"$row"
    minimise=""
    [ "$size" = 1280x1024 ] && minimise=minimise
    (one_screen "$size" "$scale" "$main_x" "$main_y" "$pal_x" "$pal_y" "$minimise") || failed+=("$size")
done
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: on ${failed[*]}" >&2; exit 1; }
echo "ok: ${#rows[@]} screens"
