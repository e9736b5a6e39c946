#!/usr/bin/env bash
# A dialog stands over the program's other windows under Wine too: the file
# dialog that a picture of the view opens while the palette has the
# keyboard shows its title bar and close box whole where it reaches over the
# palette, and its close box closes it; the palette then shows its balls.
#
#   test_wine_dialog_over_palette.sh ZIP
source "$(dirname "$0")/wine_lib.sh"
zip=${1:-}
[ -f "$zip" ] || { echo "FAIL: usage: $0 ZIP" >&2; exit 1; }
wine_init

MASCOT=292x273
MAIN=378x187
PALETTE_GREEN='#008000'
unpack_portable "$zip"
load_ball_tiles

start_greeted "$PORTABLE_EXE"
xdotool windowactivate --sync "$main" 2>/dev/null
active_is "$main" 5 || fail "the main window did not get the keyboard after the greeting"
open_picture_view "$main"
eval "$(window_geometry "$main")"

# The palette in use: F6 gives it the keyboard.
xdotool key F6
shot_until "$E2E_TMP/before.png" 10 ring_is 1 focused || fail "F6 did not bring the keyboard to the palette"

# The file dialog from the view's first picture: its menu, its one item.
xdotool mousemove --sync $((X + 25)) $((Y + 260)) click 3
sleep 0.7
xdotool key --clearmodifiers Down Return
dialog=$(wait_for_window --pid "$APP_PID" --timeout 30 ' No\.[0-9]+ に設定するファイルを指定') ||
    fail "the picture's menu opened no file dialog; windows: $(describe_windows "$APP_PID")"

# Where the title bar (the frame above the client area, the close box at
# its right end) and the palette overlap.
eval "$(frame_geometry "$dialog")"
title_h=$(
    eval "$(window_geometry "$dialog")"
    echo $((Y - FRAME_Y))
)
read -r px py pw ph < <(
    eval "$(window_geometry "$palette")"
    echo "$X $Y $WIDTH $HEIGHT"
)
left=$((FRAME_X > px ? FRAME_X : px))
right=$((FRAME_X + FRAME_W < px + pw ? FRAME_X + FRAME_W : px + pw))
[ "$title_h" -gt 5 ] && [ "$FRAME_Y" -ge "$py" ] && [ $((FRAME_Y + title_h)) -le $((py + ph)) ] &&
    [ "$right" = $((FRAME_X + FRAME_W)) ] && [ $((right - left)) -gt $((2 * title_h)) ] ||
    fail "the dialog's title bar does not end over the palette, nothing to see: frame ${FRAME_W}x$FRAME_H+$FRAME_X+$FRAME_Y, palette ${pw}x$ph+$px+$py"
# The close box: the square at the right end; the rest of the bar over the palette.
close_box="${title_h}x$title_h+$((right - title_h))+$FRAME_Y"
bar="$((right - left - title_h))x$title_h+$left+$FRAME_Y"

# green_in SHOT GEOMETRY: how many pixels of that part of SHOT are the
# palette's green.
green_in()
{
    convert "$1" -crop "$2" +repage -alpha off txt:- 2>/dev/null | grep -c "$PALETTE_GREEN"
}
for part in "$close_box" "$bar"; do
    [ "$(green_in "$E2E_TMP/before.png" "$part")" -gt 0 ] ||
        fail "the palette showed no green at $part before the dialog: nothing to cover"
done
uncovered()
{
    [ "$(green_in "$1" "$close_box")" -eq 0 ] && [ "$(green_in "$1" "$bar")" -eq 0 ]
}
stacking()
{
    xwininfo -root -children | grep -E "^ +0x" | grep -v " 1x1+" | head -n 6 | tr -s ' ' | tr '\n' ';'
}
shot_until "$E2E_TMP/dialog.png" 20 uncovered ||
    fail "the palette covers the dialog's title bar: green pixels in the close box $(green_in "$E2E_TMP/dialog.png" "$close_box"), in the bar $(green_in "$E2E_TMP/dialog.png" "$bar"); top windows: $(stacking)"
# It stays so once the dialog has settled.
sleep 1
screenshot "$E2E_TMP/dialog.png"
keep_shot "$E2E_TMP/dialog.png" wine-file-dialog-over-palette.png
uncovered "$E2E_TMP/dialog.png" ||
    fail "the palette came over the dialog's title bar a moment later; top windows: $(stacking)"

# The close box takes the click.
xdotool mousemove --sync $((right - title_h / 2)) $((FRAME_Y + title_h / 2)) click 1
wait_for_window_gone "$dialog" 10 || fail "a click on the dialog's close box did not close it"
pointer_aside
# palette_whole SHOT: the palette shows its 43 balls.
palette_whole()
{
    [ "$(balls_at "$1" "${ball_corners[@]}")" = "$(seq -s ' ' 1 43)" ]
}
ball_corners=()
for n in $(seq 1 43); do
    read -r bx by < <(palette_ball_corner "$n")
    ball_corners+=("$bx" "$by")
done
shot_until "$E2E_TMP/after.png" 10 palette_whole ||
    fail "the palette does not show its balls once the dialog has gone: $(balls_at "$E2E_TMP/after.png" "${ball_corners[@]}")"
is_running "$APP_PID" || fail "the program ended with the dialog"
exit 0
