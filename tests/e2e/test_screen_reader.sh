#!/usr/bin/env bash
# With Orca, the keyboard alone: the greeting's name, the auntie's refusal,
# each fix and release, a rule's message, the opening and the closing remark
# with the six numbers, all heard; the focus back in the palette after every
# message a palette key opened; no window spoken by an internal name.
# ZAWAMORI_SEED=961 refuses the first ball and lets the next three pass.
# Set E2E_SPEECH to a file to keep what Orca said.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech_lib.sh"
e2e_init "${1:-}"
speech_init

MASCOT=292x273
PALETTE=250x497
MAIN=378x187
REMARKS='(そこそこやねぇ。|これ、いけるかも。|しっかりしいや！|目まわってきた。|ひょっとして\?!)'

load_ball_tiles

keep_speech()
{
    [ -z "${E2E_SPEECH:-}" ] || cp "$E2E_SPEECH_LOG" "$E2E_SPEECH"
}

# expect MARK REGEX WHAT: fails, with what was said since MARK, unless Orca
# says something matching REGEX within 30 s.
expect()
{
    heard_since "$1" "$2" 30 && return 0
    keep_speech
    fail "Orca did not say $3; it said: $(spoken_since "$1" | tr '\n' '|')"
}

# start_greeted: starts the program; true when Orca named the greeting. The
# greeting lasts a second, and a screen reader still busy with a program
# that has just started can reach it only after it has gone.
start_greeted()
{
    local mark ended
    mark=$(speech_mark)
    ended=$(window_showings "$MASCOT" | awk '$2 != "-"' | wc -l)
    ZAWAMORI_SEED=961 start_app
    main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) || fail "the main window did not appear"
    wait_for_showings "$MASCOT" $((ended + 1)) 30 || fail "the greeting did not close itself"
    heard_since "$mark" '^おばちゃんのごあいさつ dialog' 10
}

start_window_log
for attempt in 1 2 3; do
    start_greeted && break
    [ "$attempt" -lt 3 ] || fail "Orca did not say the greeting's name in three starts; it said: $(all_spoken | tr '\n' '|')"
    echo "note: Orca was too busy to reach the greeting; once more"
    close_window "$main"
    wait_for_exit "$APP_PID" 15 || fail "the program did not end for another start"
done
palette=$(wait_for_window --pid "$APP_PID" --size "$PALETTE" '.*') || fail "no palette window of $PALETTE"
[ "$(xdotool getwindowname "$palette")" = "ボール — Zawamori" ] || fail "the palette is titled '$(xdotool getwindowname "$palette")'"
xdotool windowactivate --sync "$main"
active_is "$main" || fail "the main window is not active after the greeting"
eval "$(window_geometry "$main")"

# --- In the palette: the refusal, then the focus back on ball 7
mark=$(speech_mark)
xdotool key F6
active_is "$palette" || fail "F6 did not bring the keyboard to the palette"
expect "$mark" '^ボール' "the palette's name"
xdotool key Down Down Down Down Down Down
expect "$mark" '^7\.?$' "ball 7 as the ring reached it"
mark=$(speech_mark)
xdotool key 3
expect "$mark" '^おばちゃん dialog こんなん要らんワ。$' "the refusal"
wait_for_showings "$MASCOT" "$(window_showings "$MASCOT" | wc -l)" 30 || fail "the refusal did not close itself"
expect "$mark" '^7\.?$' "ball 7 again once the refusal closed"
active_is "$palette" || fail "the palette lost the keyboard to the refusal"

# --- A fix, heard with its ball and slot, in the palette
mark=$(speech_mark)
xdotool key 3
expect "$mark" '^notification スロット3: 7 \(固定\)' "the fix of 7 in slot 3"

# --- A rule refuses 7 in slot 2; its box speaks; the palette has the keyboard again
mark=$(speech_mark)
xdotool key 2
expect "$mark" 'その番号は、ちょっと\.\.  ダメ' "the rule's message"
box=$(xdotool getactivewindow)
[ "$box" != "$palette" ] && [ "$box" != "$main" ] || fail "no message box has the keyboard"
mark=$(speech_mark)
xdotool key Return
wait_for_window_gone "$box" 10 || fail "Enter did not close the message box"
active_is "$palette" || fail "the palette lost the keyboard to the rule's message"
expect "$mark" '^7\.?$' "ball 7 once the message closed"
mark=$(speech_mark)
xdotool key Down 4
expect "$mark" '^notification スロット4: 8 \(固定\)' "the fix of 8 in slot 4, in the palette after the message"

# --- A draw from the main window: the opening remark, then the pick
mark=$(speech_mark)
xdotool key F6
active_is "$main" || fail "F6 did not bring the keyboard back to the main window"
expect "$mark" '^やりなおし push button' "the reset button, which has the focus"
showings=$(window_showings "$MASCOT" | wc -l)
mark=$(speech_mark)
# Back from the reset button to 当てるでぇー: forward, Tab would pass the
# buttons of the picture view out of sight, where Orca can take seconds.
xdotool key shift+Tab space
expect "$mark" '^おばちゃん dialog ええのが来ますように。$' "the opening remark"
expect "$mark" "^おばちゃん dialog $REMARKS [0-9]+、[0-9]+、7、8、[0-9]+、[0-9]+\\.?\$" "the closing remark with the pick"
wait_for_showings "$MASCOT" $((showings + 2)) 30 || fail "the closing remark did not close itself"
spoken=$(spoken_since "$mark" | grep -E "^おばちゃん dialog $REMARKS" | sed -E 's/.* //; s/\.$//')
screenshot "$E2E_TMP/drawn.png"
shown=()
for s in 1 2 3 4 5 6; do shown+=("$(slot_ball "$E2E_TMP/drawn.png" "$s")"); done
[ "$spoken" = "$(IFS=、; echo "${shown[*]}")" ] || fail "Orca said the pick $spoken, the slots show ${shown[*]}"
active_is "$main" || fail "the main window lost the keyboard to the remarks"

# --- A release by its key in the main window
mark=$(speech_mark)
xdotool key 3
expect "$mark" '^notification スロット3: おまかせ' "the release of slot 3"

# --- A reset during the flicker: the opening remark, then nothing more
showings=$(window_showings "$MASCOT" | wc -l)
mark=$(speech_mark)
xdotool key shift+Tab space
expect "$mark" '^おばちゃん dialog ええのが来ますように。$' "the opening remark of the second draw"
wait_for_showings "$MASCOT" $((showings + 1)) 30 || fail "the opening remark did not close itself"
xdotool key Return # the reset has the focus during a draw
# Longer than fifty draws of 66 ms: a closing remark would have come by now.
sleep 5
[ "$(window_showings "$MASCOT" | wc -l)" -eq $((showings + 1)) ] || fail "the reset did not stop the draw"
if spoken_since "$mark" | grep -Eq "$REMARKS|[0-9]+、[0-9]+"; then
    fail "Orca spoke a pick after the reset: $(spoken_since "$mark" | tr '\n' '|')"
fi

# --- No window was ever spoken by an internal name
if all_spoken | grep -Eq 'formQumbo|Form[0-9]'; then
    fail "an internal name was spoken: $(all_spoken | grep -E 'formQumbo|Form[0-9]' | head -n 1)"
fi

mark=$(speech_mark)
close_window "$main"
wait_for_exit "$APP_PID" 15
code=$?
[ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0"
keep_speech
echo "ok: Orca said the greeting's name, the refusal, the fixes, the rule's message, the remarks with the pick $spoken and the release; the palette kept the keyboard after each message"
