#!/usr/bin/env bash
# Fixing a number with the mouse alone: the auntie refuses the first ball 7
# dragged onto slot 3; the second stays there framed in navy, a draw keeps it,
# and a double-click on the slot's label releases it.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
# With this seed the first drop is refused and the second is not.
export ZAWAMORI_SEED=961

MASCOT=292x273
PALETTE=250x497
MAIN=378x187
NAVY=0,0,128

load_ball_tiles

# frame_of SHOT SLOT: "navy" when the 2-pixel ring around the slot's ball is
# navy all round and the pixels just outside it are not, "none" when the ring
# has the window's colour, "mixed" otherwise.
frame_of()
{
    local left=$((X + SLOT_LEFTS[$2 - 1] - 2)) top=$((Y + SLOT_TOP - 2)) colours ring=() outside=() c face
    mapfile -t colours < <(pixels "$1" \
        $((left + 21)) "$top" $((left + 21)) $((top + 1)) \
        $((left + 21)) $((top + 41)) $((left + 21)) $((top + 40)) \
        "$left" $((top + 21)) $((left + 1)) $((top + 21)) \
        $((left + 41)) $((top + 21)) $((left + 40)) $((top + 21)) \
        "$left" "$top" $((left + 41)) $((top + 41)) \
        $((left - 1)) $((top + 21)) $((left + 42)) $((top + 21)) $((left + 21)) $((top - 1)) \
        $((X + 200)) $((Y + 4)))
    # Both rows / columns of the ring on each side, at the middle of the side,
    # two corners; three points just outside; the window's own colour, above
    # the bevel.
    ring=("${colours[@]:0:10}")
    outside=("${colours[@]:10:3}")
    face=${colours[13]}
    local navy=0
    for c in "${ring[@]}"; do [ "$c" = "$NAVY" ] && navy=$((navy + 1)); done
    for c in "${outside[@]}"; do [ "$c" = "$NAVY" ] && { echo mixed; return; }; done
    if [ "$navy" -eq "${#ring[@]}" ]; then
        echo navy
    elif [ "$navy" -eq 0 ] && [ "${ring[0]}" = "$face" ] && [ "${ring[4]}" = "$face" ]; then
        echo none
    else
        echo mixed
    fi
}

# The first move of a drag: past the drag distance (10 here), toward the
# slots on the left. The drag begins there, and the ball's picture, opened
# where the ball lies, keeps that place to the pointer: this far to the right
# of where the press had it.
START_TRAVEL=12

# drag_ball N SLOT: presses ball N of the palette, moves START_TRAVEL to the
# left, then in ten steps 50 ms apart to the middle of the slot's image,
# pauses, releases.
drag_ball()
{
    local n=$1 slot=$2
    local from_x from_y
    read -r from_x from_y <<<"$(palette_ball_corner "$n")"
    from_x=$((from_x + 19)) from_y=$((from_y + 19))
    local to_x=$((X + SLOT_LEFTS[slot - 1] + 19)) to_y=$((Y + SLOT_TOP + 19)) step
    xdotool mousemove --sync "$from_x" "$from_y"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.05
    xdotool mousemove $((from_x - START_TRAVEL)) "$from_y"
    for step in $(seq 1 10); do
        sleep 0.05
        xdotool mousemove $((from_x + (to_x - from_x) * step / 10)) $((from_y + (to_y - from_y) * step / 10))
        if [ "$step" -eq 5 ] && [ -n "${MIDWAY_SHOT:-}" ]; then
            sleep 0.2
            screenshot "$MIDWAY_SHOT"
            MIDWAY_AT="$((from_x + (to_x - from_x) / 2)) $((from_y + (to_y - from_y) / 2))"
        fi
    done
    sleep 0.2
    xdotool mouseup 1
}

start_window_log
start_app
main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) || fail "the main window did not appear"
wait_for_window --pid "$APP_PID" "$E2E_PALETTE_TITLE" >/dev/null || fail "no palette window '$E2E_PALETTE_NAME'"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
eval "$(window_geometry "$main")"

screenshot "$E2E_TMP/start.png"
[ "$(ball_at "$E2E_TMP/start.png" $(palette_ball_corner 7))" = 7 ] ||
    fail "the palette does not show ball 7 where expected"
[ "$(slot_ball "$E2E_TMP/start.png" 3)" = 0 ] || fail "slot 3 does not start blank"
[ "$(frame_of "$E2E_TMP/start.png" 3)" = none ] || fail "slot 3 starts with a frame"

# --- the first drag: the auntie refuses the ball and the slot stays open
MIDWAY_SHOT="$E2E_TMP/midway.png"
drag_ball 7 3
wait_for_showings "$MASCOT" 2 10 ||
    fail "no refusal after the first drop, or it did not close itself (seed $ZAWAMORI_SEED refuses the first drop)"
# The remark covered the slots; they show once drawn again.
shot_until "$E2E_TMP/refused.png" 10 slot_shows 3 0 || true
[ "$(slot_ball "$E2E_TMP/refused.png" 3)" = 0 ] && [ "$(frame_of "$E2E_TMP/refused.png" 3)" = none ] ||
    fail "slot 3 changed although the ball was refused"
read -r mid_x mid_y <<<"$MIDWAY_AT"
[ "$(ball_at "$E2E_TMP/midway.png" $((mid_x - 19 + START_TRAVEL)) $((mid_y - 19)))" = 7 ] ||
    fail "ball 7 was not shown under the pointer during the drag"

# --- the second drag fixes it
MIDWAY_SHOT=""
drag_ball 7 3
shot_until "$E2E_TMP/fixed.png" 10 slot_shows 3 7 || true
[ "$(slot_ball "$E2E_TMP/fixed.png" 3)" = 7 ] || fail "slot 3 shows $(slot_ball "$E2E_TMP/fixed.png" 3) after the drop, expected 7"
[ "$(frame_of "$E2E_TMP/fixed.png" 3)" = navy ] || fail "slot 3 has no 2-pixel navy frame after the drop"
for s in 1 2 4 5 6; do
    [ "$(slot_ball "$E2E_TMP/fixed.png" "$s")" = 0 ] && [ "$(frame_of "$E2E_TMP/fixed.png" "$s")" = none ] ||
        fail "slot $s changed with the drop on slot 3"
done
showings=$(window_showings "$MASCOT" | wc -l)
[ "$showings" -eq 2 ] || fail "the mascot showed $showings times by the second drop, expected 2 (greeting, refusal)"

# --- a draw keeps 7 in slot 3
xdotool mousemove --sync $((X + 114)) $((Y + 132)) click 1 # 当てるでぇー
wait_for_showings "$MASCOT" $((showings + 2)) 20 || fail "the draw did not end with its closing remark"
shot_until "$E2E_TMP/drawn.png" 10 slots_drawn || true
pick=()
for s in 1 2 3 4 5 6; do pick+=("$(slot_ball "$E2E_TMP/drawn.png" "$s")"); done
[ "${pick[2]}" = 7 ] || fail "the draw did not keep 7 in slot 3: ${pick[*]}"
for i in 0 1 2 3 4 5; do
    [[ ${pick[$i]} =~ ^[0-9]+$ ]] && [ "${pick[$i]}" -ge 1 ] || fail "slot $((i + 1)) shows no ball after the draw: ${pick[*]}"
    [ "$i" -eq 0 ] || [ "${pick[$i]}" -gt "${pick[$((i - 1))]}" ] || fail "the pick is not ascending: ${pick[*]}"
done
[ "$(frame_of "$E2E_TMP/drawn.png" 3)" = navy ] || fail "slot 3 lost its frame in the draw"
[ "$(frame_of "$E2E_TMP/drawn.png" 1)" = none ] || fail "open slot 1 has a frame after the draw"

# --- a double-click on the label "ドラッグ" under slot 3 releases it
xdotool mousemove --sync $((X + 135 + 20)) $((Y + 98 + 6)) click --repeat 2 --delay 80 1
shot_until "$E2E_TMP/released.png" 10 slot_shows 3 0 || true
[ "$(slot_ball "$E2E_TMP/released.png" 3)" = 0 ] || fail "slot 3 does not show the blank ball after the release"
[ "$(frame_of "$E2E_TMP/released.png" 3)" = none ] || fail "slot 3 kept its frame after the release"
[ "$(slot_ball "$E2E_TMP/released.png" 1)" = "${pick[0]}" ] || fail "the release changed slot 1"

close_main "$APP_PID" "$main"
wait_for_exit "$APP_PID" 30
code=$?
[ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0; on the screen: $(describe_windows "$APP_PID")"
echo "ok: ball 7 refused once, then fixed in slot 3 by a drag, kept by the draw (${pick[*]}), released by a double-click"
