#!/usr/bin/env bash
# The card and the results check with Orca and speech playing in real time,
# by keys alone: F7 opens the card, heard by its name with line A; line B
# written by hand (typed out of order) is heard sorted; F5 says every line
# and the cost; back on line A, Ctrl+Return brings the opening remark, then
# the closing one with the four lines it filled, and not the numbers
# flickering in line A meanwhile; Tab to
# 当せん確認…, each line on the way called by its numbers, Space, seven
# numbers with Tab between and Enter bring her reaction with each line's
# tier, as worked out here from the lines heard, and how many won. Every one
# heard to its end, nothing cut off but by a key the user pressed, no line
# read out as a selection, and nothing said in kanji, which the Japanese
# voice spells out as "Chinese letter".
# The whole session's speech is printed at the end, or on failure; set
# E2E_SPEECH to a file to keep the raw speech log as well.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/speech_lib.sh"
e2e_init "${1:-}"
speech_init

MASCOT=292x273
MAIN=378x187
CLOSING='(そこそこやねぇ。|これ、いけるかも。|しっかりしいや！|めまわってきた。|ひょっとして\?!)'
LINE='[0-9]+、[0-9]+、[0-9]+、[0-9]+、[0-9]+、[0-9]+'
# Line B as typed, and as the card keeps it. Half-width: xdotool types a
# character the keyboard map lacks by remapping a key for a moment, and
# under load the program read the key after the map was back.
TYPED_B='41 7 1 20 12 33'
HEARD_B='1、7、12、20、33、41'

# tab_to MARK_VAR REGEX MAX: Tab, as a user does, until Orca names the
# control matching REGEX; each press may cut the name before it, as the
# user's own key does. MARK_VAR gets the mark before the last Tab.
tab_to()
{
    local -n mark_out=$1
    local i
    for ((i = 0; i < $3; i++)); do
        mark_out=$(speech_mark)
        press Tab
        await 20 sent_since "$mark_out" || return 1
        await 2 settled_on "$mark_out" || true
        spoken_since "$mark_out" | grep -Eq "$2" && return 0
    done
    return 1
}

# sent_since MARK: Orca has said something after MARK besides the key's echo.
sent_since()
{
    spoken_since "$1" | grep -Evq '^tab ?$'
}

# settled_on MARK: Orca has said what the focus change makes it say (a
# second with nothing new); the message may still be sounding.
settled_on()
{
    local last
    last=$(tail -n 1 "$E2E_SPEECH_LOG" | cut -d ' ' -f 1)
    awk -v last="$last" -v now="$(date +%s.%3N)" 'BEGIN { exit !(now - last >= 1.0) }'
}

# tier_of LINE MAIN BONUS: the tier a line of six numbers ("1、7、…") wins
# against the six main numbers and the bonus, in kana as it is heard.
tier_of()
{
    awk -v line="$1" -v main="$2" -v bonus="$3" 'BEGIN {
        split(main, m, " "); for (i in m) drawn[m[i]] = 1
        n = split(line, l, "、"); hits = 0; hasBonus = 0
        for (i = 1; i <= n; i++) { hits += (l[i] in drawn); hasBonus = hasBonus || l[i] == bonus }
        if (hits == 6) print "いっとう"
        else if (hits == 5) print (hasBonus ? "にとう" : "さんとう")
        else if (hits == 4) print "よんとう"
        else if (hits == 3) print "ごとう"
        else print "はずれ"
    }'
}

start_window_log
start_app
main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) || fail "the main window did not appear"
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not close itself"
quiet
active_is "$main" || fail "the main window is not active after the greeting"

# --- F7: the card by its name, with the line that has the keyboard
mark=$(speech_mark)
press F7
card=$(wait_for_window --pid "$APP_PID" --timeout 10 "$E2E_CARD_TITLE") || fail "F7 opened no card"
active_is "$card" || fail "the card did not get the keyboard"
must_hear "$mark" 'もうしこみカード' "the card's name as it opened"
must_hear "$mark" 'A あき' "line A as the card opened"
quiet

# --- Line B by hand: Down, Enter, the numbers, Enter
mark=$(speech_mark)
press Down
must_hear "$mark" 'B あき' "line B as Down reached it"
quiet
mark=$(speech_mark)
press Return
must_hear "$mark" 'B にゅうりょく' "line B open for typing"
quiet
mark=$(speech_mark)
type_keys "$TYPED_B"
quiet
mark=$(speech_mark)
press Return
must_hear "$mark" "^B $HEARD_B\.?\$" "line B as written"
quiet

# --- F5: every line and the cost
mark=$(speech_mark)
press F5
must_hear "$mark" "^A あき。B $HEARD_B。C あき。D あき。E あき。1くち 200えん\.?\$" "the card on F5"
quiet

# --- Up to line A, Ctrl+Return: one draw fills A, C, D and E
mark=$(speech_mark)
press Up
must_hear "$mark" 'A あき' "line A as Up reached it"
quiet
before=$(window_showings "$MASCOT" | awk '$2 != "-"' | wc -l)
mark=$(speech_mark)
press ctrl+Return
must_hear "$mark" 'ええのがきますように。' "the opening remark"
must_hear "$mark" "^$CLOSING A $LINE。C $LINE。D $LINE。E $LINE\.?\$" "the closing remark with the four lines"
# Line A has the keyboard while its numbers flicker: read out, every frame
# would be said before her closing remark.
frames=$(spoken_since "$mark" | grep -Ec '^[0-9]{2}  [0-9]{2}  ')
[ "$frames" -le 1 ] || UNHEARD+=("line A read out $frames times during the draw")
wait_for_showings "$MASCOT" $((before + 2)) 60 || fail "the draw's two remarks did not come and go"
active_is "$card" || fail "the card lost the keyboard to the remarks"
quiet
closing=$(spoken_since "$mark" | grep -Eo "$CLOSING A .*" | head -n 1)
declare -A lines=([B]=$HEARD_B)
for letter in A C D E; do
    lines[$letter]=$(grep -Eo "$letter $LINE" <<<"$closing" | head -n 1 | cut -d ' ' -f 2)
    [ -n "${lines[$letter]}" ] || fail "line $letter was not among the lines heard: $closing"
done

# --- 当せん確認: Tab to its button, Space; the seven numbers, Tab between
tabs=$(speech_mark)
tab_to mark 'とうせん かくにん' 14 || fail "Tab never reached the results check button: $(spoken_since "$mark" | tr '\n' '|')"
quiet
# On the way each line was called by what it holds, first thing after the key.
for letter in B C D E; do
    spoken_since "$tabs" | grep -Ev '^tab ?$' | grep -A1 -E '^[A-E] とりけし' | grep -Eq "^$letter ${lines[$letter]} " ||
        UNHEARD+=("line $letter by its numbers as Tab reached it: $(spoken_since "$tabs" | tr '\n' '|')")
done
mark=$(speech_mark)
press space
check=$(wait_for_window --pid "$APP_PID" --timeout 10 '当せん確認.*') || fail "Space opened no results check"
active_is "$check" || fail "the results check did not get the keyboard"
must_hear "$mark" 'ほんすうじ 1' "the first number's field as the check opened"
quiet
# Line B's first five and sixth as the bonus make B にとう; the sixth main
# number is one of line A's that B has not.
read -r -a b <<<"${HEARD_B//、/ }"
extra=""
for n in ${lines[A]//、/ }; do
    [[ " ${b[*]} " == *" $n "* ]] || { extra=$n; break; }
done
main_numbers="${b[0]} ${b[1]} ${b[2]} ${b[3]} ${b[4]} $extra"
bonus=${b[5]}
fields=(ほんすうじ\ 2 ほんすうじ\ 3 ほんすうじ\ 4 ほんすうじ\ 5 ほんすうじ\ 6 ボーナスすうじ)
i=0
for n in $main_numbers $bonus; do
    # Tab may cut the echo of the last digit, as the user's own key.
    type_keys "$n"
    if [ "$i" -lt 6 ]; then
        mark=$(speech_mark)
        press Tab
        must_hear "$mark" "${fields[$i]}" "the field ${fields[$i]} after Tab"
        quiet
    fi
    i=$((i + 1))
done
expected=()
best=0
won=0
for letter in A B C D E; do
    tier=$(tier_of "${lines[$letter]}" "$main_numbers" "$bonus")
    expected+=("$letter $tier")
    case $tier in
    いっとう) rank=1 ;; にとう) rank=2 ;; さんとう) rank=3 ;; よんとう) rank=4 ;; ごとう) rank=5 ;; *) rank=0 ;;
    esac
    if [ "$rank" -ne 0 ]; then
        won=$((won + 1))
        { [ "$best" -eq 0 ] || [ "$rank" -lt "$best" ]; } && best=$rank
    fi
done
case $best in
1) reaction='うそやろ、いっとうや！' ;;
2 | 3) reaction='おおあたりやんか！' ;;
0) reaction='つぎがあるがな。' ;;
*) reaction='あたってるやん。' ;;
esac
verdicts=$(printf '%s。' "${expected[@]}")
if [ "$won" -eq 0 ]; then total='あたり なし'; else total="あたり ${won}くち"; fi
mark=$(speech_mark)
press Return
must_hear "$mark" "^$reaction $verdicts$total\.?\$" "her reaction with every line's tier"
wait_for_window_gone "$check" 10 || fail "Enter did not close the results check"
active_is "$card" || fail "the card did not get the keyboard back after the check"
quiet

# --- Nothing the program said was in kanji; nothing cut but by a key
kanji=$(spoken_since 0 | perl -CSD -ne 'print if /\p{sc=Han}/')
[ -z "$kanji" ] || UNHEARD+=("said in kanji: $(echo "$kanji" | tr '\n' '|')")
# A line reached by Tab is not read out as a selection.
selected=$(spoken_since 0 | grep -Ei '(^| )(un)?selected\.?$')
[ -z "$selected" ] || UNHEARD+=("a selection was read out: $(echo "$selected" | tr '\n' '|')")

close_and_judge "$main"
echo "ok: heard to the end the card's name and line A, line B as written, the card on F5, both remarks of the draw for the card, and her reaction with every line's tier: $reaction $verdicts$total"
