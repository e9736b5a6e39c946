#!/usr/bin/env bash
# The portable copy: the zip unpacked in a folder of the user's, run from
# another folder; it greets, loads a picture set from picture\ beside
# zawamori.exe, draws, is closed during the draw, says goodbye (painted) and
# ends with 0.
#
#   test_wine_portable.sh ZIP
source "$(dirname "$0")/wine_lib.sh"
zip=${1:-}
[ -f "$zip" ] || { echo "FAIL: usage: $0 ZIP" >&2; exit 1; }
wine_init

MASCOT=292x273
MAIN=378x187
unpack_portable "$zip"
exe=$PORTABLE_EXE
mkdir -p "$E2E_TMP/elsewhere"

# A picture set beside the program, in a colour of its own per file.
colour_of()
{
    echo "$((200 - $1 * 3)),$((30 + $1 * 5)),$((60 + ($1 % 5) * 30))"
}
mkdir "$(dirname "$exe")/picture"
for ((i = 0; i <= 43; i++)); do
    printf -v name '%02d.bmp' "$i"
    convert -size 38x38 "xc:rgb($(colour_of "$i"))" -type TrueColor "BMP3:$(dirname "$exe")/picture/$name" ||
        fail "cannot write $name"
done
slot1_shows_new_blank()
{
    [ "$(pixel $((X + SLOT_LEFTS[0] + 19)) $((Y + SLOT_TOP + 19)) "$1")" = "$(colour_of 0)" ]
}

start_window_log
cd "$E2E_TMP/elsewhere" || fail "no folder to start from"
start_wine "$(winepath -w "$exe")"
main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) ||
    fail "the portable copy showed no main window; windows: $(describe_windows "$APP_PID")"
wait_for_window --pid "$APP_PID" --size "$MASCOT" '.*' >/dev/null || fail "the greeting did not show"
screenshot "$E2E_TMP/greeting.png"
keep_shot "$E2E_TMP/greeting.png" wine-greeting.png
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not close itself"
xdotool windowactivate --sync "$main" 2>/dev/null
active_is "$main" 5 || fail "the main window did not get the keyboard after the greeting"
eval "$(window_geometry "$main")"
load_number_set "$main"
shot_until "$E2E_TMP/pictures.png" 30 slot1_shows_new_blank ||
    fail "slot 1 does not show picture\\00.bmp ($(colour_of 0)): $(pixel $((X + SLOT_LEFTS[0] + 19)) $((Y + SLOT_TOP + 19)) "$E2E_TMP/pictures.png")"

# --- a close during the draw: the farewell comes, painted, and the program
# ends with 0. The opening remark is drawn in the shipped Mincho face.
showing_open()
{
    [ "$(window_showings "$MASCOT" | sed -n "${1}p" | awk '{ print $2 }')" = - ]
}
# painted_mascot SHOT: the mascot's window in SHOT holds her picture, not
# one flat colour.
painted_mascot()
{
    local WIDTH="" HEIGHT="" X="" Y=""
    eval "$(window_geometry "$mascot")"
    [ "$(convert "$1" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage -unique-colors -format %w info:)" -gt 50 ]
}
xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1 # 当てるでぇー
xdotool mousemove --sync 5 5
await 10 showing_open 2 || fail "no opening remark after the draw button"
sleep 0.5
screenshot "$E2E_TMP/opening-remark.png"
keep_shot "$E2E_TMP/opening-remark.png" wine-opening-remark.png
await 20 eval '! showing_open 2' || fail "the opening remark did not end"
sleep 0.5
[ "$(window_showings "$MASCOT" | wc -l)" -eq 2 ] || fail "the draw was over before the close"
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key --clearmodifiers alt+F4
await 10 showing_open 3 || fail "no farewell after Alt+F4 during the draw"
mascot=$(wait_for_window --pid "$APP_PID" --size "$MASCOT" '.*') || fail "the farewell window went at once"
shot_until "$E2E_TMP/farewell.png" 5 painted_mascot || fail "the farewell was not painted"
keep_shot "$E2E_TMP/farewell.png" wine-farewell-during-draw.png
wait_for_exit "$APP_PID" 30
rc=$?
[ "$rc" -eq 0 ] || fail "the portable copy ended with $rc, expected 0"
exit 0
