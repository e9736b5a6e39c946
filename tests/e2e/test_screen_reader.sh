#!/usr/bin/env bash
# With Orca and speech playing in real time, the keyboard alone: the
# greeting's name, the auntie's refusal, each fix and release, a rule's
# message, the opening and the closing remark with the six numbers, the pick
# on demand and the reset that stops a draw, each heard to its end; coming
# back to the palette brief; nothing cut off but by a key the user pressed;
# the focus back in the palette after every message a palette key opened; no
# window spoken by an internal name.
# ZAWAMORI_SEED=961 refuses the first ball and lets the next three pass.
# The whole session's speech is printed at the end, or on failure; set
# E2E_SPEECH to a file to keep the raw speech log as well.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech_lib.sh"
e2e_init "${1:-}"
speech_init

MASCOT=292x273
PALETTE=250x497
MAIN=378x187
REMARKS='(そこそこやねぇ。|これ、いけるかも。|しっかりしいや！|めまわってきた。|ひょっとして\?!)'

load_ball_tiles

start_window_log
mark=$(speech_mark)
ZAWAMORI_SEED=961 start_app
main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) || fail "the main window did not appear"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not close itself"
must_hear "$mark" 'おばちゃんのごあいさつ' "the greeting's name at start"
quiet
palette=$(wait_for_window --pid "$APP_PID" "$E2E_PALETTE_TITLE") || fail "no palette window '$E2E_PALETTE_NAME'"
[ "$(xdotool getwindowname "$palette")" = "ボール — Zawamori" ] || fail "the palette is titled '$(xdotool getwindowname "$palette")'"
active_is "$main" || fail "the main window is not active after the greeting"
eval "$(window_geometry "$main")"

# --- In the palette: the refusal, the palette keeps the keyboard
press F6
active_is "$palette" || fail "F6 did not bring the keyboard to the palette"
mark=$(speech_mark)
press Down Down Down Down Down Down
must_hear "$mark" '^7\.?$' "ball 7 as the ring reached it"
quiet
mark=$(speech_mark)
press 3
must_hear "$mark" 'こんなんいらんワ。' "the refusal"
wait_for_showings "$MASCOT" 2 30 || fail "the refusal did not close itself"
active_is "$palette" || fail "the palette lost the keyboard to the refusal"
quiet

# --- A fix, heard with its ball and slot, in the palette
mark=$(speech_mark)
press 3
must_hear "$mark" 'スロット3: 7 こてい' "the fix of 7 in slot 3"
quiet

# --- A rule refuses 7 in slot 2; its box speaks; the palette has the keyboard again
mark=$(speech_mark)
press 2
must_hear "$mark" 'その番号は、ちょっと\.\.  ダメ' "the rule's message"
box=$(xdotool getactivewindow)
[ "$box" != "$palette" ] && [ "$box" != "$main" ] || fail "no message box has the keyboard"
quiet
mark=$(speech_mark)
press Return
wait_for_window_gone "$box" 10 || fail "Enter did not close the message box"
active_is "$palette" || fail "the palette lost the keyboard to the rule's message"
quiet
# Coming back to the palette costs its name and the ball, not its help again.
said=$(spoken_since "$mark" | grep -Ev '^return ?$' | tr -d '\n')
[ "${#said}" -le 40 ] || UNHEARD+=("coming back to the palette took ${#said} characters: $said")
mark=$(speech_mark)
press Down 4
must_hear "$mark" 'スロット4: 8 こてい' "the fix of 8 in slot 4, in the palette after the message"
quiet

# --- A draw from the main window: the opening remark, then the pick
press F6
active_is "$main" || fail "F6 did not bring the keyboard back to the main window"
quiet
mark=$(speech_mark)
# Back from the reset button to 当てるでぇー.
press shift+Tab
quiet
mark=$(speech_mark)
press space
must_hear "$mark" 'ええのがきますように。' "the opening remark"
must_hear "$mark" "$REMARKS [0-9]+、[0-9]+、7、8、[0-9]+、[0-9]+" "the closing remark with the pick"
wait_for_showings "$MASCOT" 4 30 || fail "the closing remark did not close itself"
spoken=$(spoken_since "$mark" | grep -Eo "$REMARKS [0-9、]+" | head -n 1 | sed -E 's/.* //')
screenshot "$E2E_TMP/drawn.png"
shown=()
for s in 1 2 3 4 5 6; do shown+=("$(slot_ball "$E2E_TMP/drawn.png" "$s")"); done
joined=$(printf '%s、' "${shown[@]}")
joined=${joined%、}
if [ "$spoken" != "$joined" ]; then
    UNHEARD+=("the pick said, $spoken, is not the pick shown, $joined")
fi
active_is "$main" || fail "the main window lost the keyboard to the remarks"
quiet

# --- The pick again on demand, fixed slots told
mark=$(speech_mark)
press F5
must_hear "$mark" "^(notification )?スロット1: ${shown[0]}、スロット2: ${shown[1]}、スロット3: 7 こてい、スロット4: 8 こてい、スロット5: ${shown[4]}、スロット6: ${shown[5]}" "the pick on demand"
quiet

# --- A release by its key in the main window
mark=$(speech_mark)
press 3
must_hear "$mark" 'スロット3: おまかせ' "the release of slot 3"
quiet

# --- A reset during the flicker: the opening remark, then nothing more
press shift+Tab
quiet
mark=$(speech_mark)
press space
wait_for_showings "$MASCOT" 5 30 || fail "the opening remark of the second draw did not close itself"
screenshot "$E2E_TMP/drawing.png"
drawing=$(draw_button "$E2E_TMP/drawing.png")
press Return # the reset has the focus during a draw
must_hear "$mark" 'とめました' "the reset saying it stopped the draw"
# The draw button comes back last, after a closing remark if there is one.
shot_until "$E2E_TMP/stopped.png" 10 draw_button_is_not "$drawing" || fail "the draw did not end after the reset"
[ "$(window_showings "$MASCOT" | wc -l)" -eq 5 ] || fail "the reset did not stop the draw"
if spoken_since "$mark" | grep -Eq "$REMARKS|[0-9]+、[0-9]+"; then
    UNHEARD+=("a pick was spoken after the reset: $(spoken_since "$mark" | tr '\n' '|')")
fi
quiet

# --- No window was ever spoken by an internal name
if spoken_since 0 | grep -Eq 'formQumbo|Form[0-9]'; then
    UNHEARD+=("an internal name was spoken: $(spoken_since 0 | grep -E 'formQumbo|Form[0-9]' | head -n 1)")
fi

close_and_judge "$main"
echo "ok: heard to the end the greeting's name, the refusal, the fixes, the rule's message, the remarks with the pick $spoken, the pick on demand, the release and the stopped draw; nothing cut but by a key"
