#!/usr/bin/env bash
# A draw as a person sees it: the remark, the flicker, a sorted pick that
# stays, the closing remark; and "やりなおし" during the flicker stops it.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

MASCOT=292x273
SLOT_LEFTS=(26 82 138 193 249 305)

load_ball_tiles

# ball_in SHOT SLOT: the number shown in slot 1..6 (0 for the blank ball), or "?".
ball_in()
{
    ball_at "$1" $((X + SLOT_LEFTS[$2 - 1])) $((Y + 57))
}

# slots SHOT: the six numbers shown, space-separated.
slots()
{
    local s out=()
    for s in 1 2 3 4 5 6; do out+=("$(ball_in "$1" "$s")"); done
    echo "${out[*]}"
}

click_at()
{
    xdotool mousemove --sync "$1" "$2" click 1
}

start_window_log
start_app
main=$(wait_for_window --pid "$APP_PID" --timeout 60 Zawamori) || fail "the main window did not appear"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
eval "$(window_geometry "$main")"

screenshot "$E2E_TMP/before.png"
[ "$(slots "$E2E_TMP/before.png")" = "0 0 0 0 0 0" ] || fail "the slots do not start blank: $(slots "$E2E_TMP/before.png")"

# --- a whole draw: opening remark, fifty combinations, closing remark, the pick stays
click_at $((X + 114)) $((Y + 132)) # 当てるでぇー
wait_for_showings "$MASCOT" 2 10 || fail "no opening remark after pressing the draw button"
sleep 1.2
screenshot "$E2E_TMP/during1.png"
sleep 0.5
screenshot "$E2E_TMP/during2.png"
during1=$(slots "$E2E_TMP/during1.png")
during2=$(slots "$E2E_TMP/during2.png")
[ "$during1" != "$during2" ] || fail "the slots did not change while drawing: $during1"
wait_for_showings "$MASCOT" 3 15 || fail "no closing remark after the drawing"
screenshot "$E2E_TMP/pick.png"
pick=$(slots "$E2E_TMP/pick.png")
read -r -a numbers <<<"$pick"
for i in 0 1 2 3 4 5; do
    [[ ${numbers[$i]} =~ ^[0-9]+$ ]] && [ "${numbers[$i]}" -ge 1 ] && [ "${numbers[$i]}" -le 43 ] ||
        fail "slot $((i + 1)) shows no ball number after the draw: $pick"
    [ "$i" -eq 0 ] || [ "${numbers[$i]}" -gt "${numbers[$((i - 1))]}" ] || fail "the pick is not ascending: $pick"
done
sleep 1
screenshot "$E2E_TMP/later.png"
[ "$(slots "$E2E_TMP/later.png")" = "$pick" ] || fail "the pick did not stay: $pick, then $(slots "$E2E_TMP/later.png")"

# --- the reset during the flicker stops it: blank balls, and no closing remark
click_at $((X + 114)) $((Y + 132))
wait_for_showings "$MASCOT" 4 10 || fail "no opening remark for the second draw"
sleep 1
click_at $((X + 313)) $((Y + 132)) # やりなおし
sleep 0.5
screenshot "$E2E_TMP/reset.png"
[ "$(slots "$E2E_TMP/reset.png")" = "0 0 0 0 0 0" ] || fail "the reset did not blank the slots: $(slots "$E2E_TMP/reset.png")"
sleep 4
[ "$(window_showings "$MASCOT" | wc -l)" -eq 4 ] || fail "a closing remark followed the reset"
screenshot "$E2E_TMP/after-reset.png"
[ "$(slots "$E2E_TMP/after-reset.png")" = "0 0 0 0 0 0" ] || fail "the drawing went on after the reset"

close_window "$main"
wait_for_exit "$APP_PID" 15
code=$?
[ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0"
echo "ok: draw shown and kept ($pick); reset stops the drawing"
