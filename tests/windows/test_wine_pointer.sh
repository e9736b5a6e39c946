#!/usr/bin/env bash
# The palette under the pointer, under Wine: a click on a ball chooses it, and
# Esc typed straight after, the pointer still, lets it go (a drag begun on
# the press held every input until the pointer moved again); a click on an
# open slot then places the chosen ball, and a greater ball dragged onto the
# next slot is fixed there.
#
#   test_wine_pointer.sh ZIP
source "$(dirname "$0")/wine_lib.sh"
zip=${1:-}
[ -f "$zip" ] || { echo "FAIL: usage: $0 ZIP" >&2; exit 1; }
wine_init
export ZAWAMORI_SEED=1 # no drop refused

MASCOT=292x273
MAIN=378x187
unpack_portable "$zip"
load_ball_tiles

start_greeted "$PORTABLE_EXE"
xdotool windowactivate --sync "$main" 2>/dev/null
active_is "$main" 5 || fail "the main window did not get the keyboard after the greeting"
eval "$(window_geometry "$main")"

# --- a click, then a key, the pointer still
read -r bx by < <(palette_ball_corner 9)
xdotool mousemove --sync $((bx + 19)) $((by + 19))
xdotool click 1
shot_until "$E2E_TMP/chosen.png" 10 ring_is 9 selected ||
    fail "a click on ball 9, the pointer still, did not choose it: $(ring_of "$E2E_TMP/chosen.png" 9)"
xdotool key --clearmodifiers Escape
shot_until "$E2E_TMP/let-go.png" 10 ring_is 9 none ||
    fail "Esc straight after the click, the pointer still, did not let ball 9 go: $(ring_of "$E2E_TMP/let-go.png" 9)"

# --- a click chooses, a click on an open slot places
read -r bx by < <(palette_ball_corner 8)
xdotool mousemove --sync $((bx + 19)) $((by + 19)) click 1
shot_until "$E2E_TMP/chosen-8.png" 10 ring_is 8 selected || fail "a click on ball 8 did not choose it"
xdotool mousemove --sync $((X + SLOT_LEFTS[1] + 19)) $((Y + SLOT_TOP + 19)) click 1
shot_until "$E2E_TMP/placed.png" 10 slot_shows 2 8 ||
    fail "a click on slot 2 did not place the chosen ball 8: slot 2 shows $(slot_ball "$E2E_TMP/placed.png" 2)"

# --- a drag: pressed on ball 17, moved past the drag distance and on in
# steps 50 ms apart to slot 3, released there
read -r bx by < <(palette_ball_corner 17)
from_x=$((bx + 19)) from_y=$((by + 19))
to_x=$((X + SLOT_LEFTS[2] + 19)) to_y=$((Y + SLOT_TOP + 19))
xdotool mousemove --sync "$from_x" "$from_y"
sleep 0.1
xdotool mousedown 1
for step in $(seq 1 10); do
    sleep 0.05
    xdotool mousemove $((from_x + (to_x - from_x) * step / 10)) $((from_y + (to_y - from_y) * step / 10))
done
sleep 0.2
xdotool mouseup 1
shot_until "$E2E_TMP/dropped.png" 10 slot_shows 3 17 ||
    fail "ball 17 dragged onto slot 3 is not there: slot 3 shows $(slot_ball "$E2E_TMP/dropped.png" 3); windows: $(describe_windows "$APP_PID")"
keep_shot "$E2E_TMP/dropped.png" wine-dragged.png
[ "$(slot_ball "$E2E_TMP/dropped.png" 2)" = 8 ] || fail "the drag onto slot 3 changed slot 2"
exit 0
