#!/usr/bin/env bash
# The card under Wine, from the portable zip, by keys: F7 opens it and
# Ctrl+Return fills its five lines in one draw (one opening and one closing
# remark); it stands on the screen, clear of the main window and the
# palette, and stays so whatever its verdicts and total show.
# Ctrl+S saves it through the system's save dialog under its own Japanese
# name: five lines A-E read back, with Windows line ends. 当せん確認 reads the
# bank's file of one draw in Shift_JIS (full-width digits) through the open
# dialog, then takes a result typed in; each time Enter checks, and
# every line shows its tier (the file's amounts with the first, none with
# the second) with its matches ringed, and she comments once.
#
#   test_wine_card.sh ZIP
source "$(dirname "$0")/wine_lib.sh"
zip=${1:-}
[ -f "$zip" ] || { echo "FAIL: usage: $0 ZIP" >&2; exit 1; }
corpus="$(dirname "$0")/../data/results-corpus/good-per-draw.txt"
[ -f "$corpus" ] || { echo "FAIL: no $corpus" >&2; exit 1; }
wine_init

MASCOT=292x273
MAIN=378x187
user_dir="$WINE_C/users/$(id -un)"
unpacked="$user_dir/Desktop/portable"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked" || fail "cannot unpack $zip"
exe=$(find "$unpacked" -name zawamori.exe)
[ -n "$exe" ] || fail "no zawamori.exe in $zip"

overlap()
{
    [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]
}

# card_clear WHEN: the card stands wholly on the screen, clear of the main
# window and the palette. Wine draws the card's frame inside its X window.
card_clear()
{
    local FRAME_X="" FRAME_Y="" FRAME_W="" FRAME_H="" main_frame palette_frame card_frame
    eval "$(frame_geometry "$main")"
    main_frame=("$FRAME_X" "$FRAME_Y" "$FRAME_W" "$FRAME_H")
    eval "$(frame_geometry "$palette")"
    palette_frame=("$FRAME_X" "$FRAME_Y" "$FRAME_W" "$FRAME_H")
    eval "$(frame_geometry "$card")"
    card_frame=("$FRAME_X" "$FRAME_Y" "$FRAME_W" "$FRAME_H")
    echo "$1: card ${FRAME_W}x$FRAME_H+$FRAME_X+$FRAME_Y, main ${main_frame[*]}, palette ${palette_frame[*]}"
    [ "$FRAME_X" -ge 0 ] && [ "$FRAME_Y" -ge 0 ] && [ $((FRAME_X + FRAME_W)) -le "$E2E_SCREEN_W" ] &&
        [ $((FRAME_Y + FRAME_H)) -le "$E2E_SCREEN_H" ] || fail "$1: the card is not wholly on the screen"
    ! overlap "${card_frame[@]}" "${main_frame[@]}" || fail "$1: the card covers the main window"
    ! overlap "${card_frame[@]}" "${palette_frame[@]}" || fail "$1: the card and the palette overlap"
}

# finished_showings: how many times the mascot has come and gone.
finished_showings()
{
    window_showings "$MASCOT" | awk '$2 != "-"' | wc -l
}

# activate ID WHAT: the keyboard to window ID. Wine gives the X focus to no
# window when its own dialog closes, nor when a remark does, though the
# program has made the window before it active; and openbox, still taking
# the gone dialog for the active window, lets a request for ID come to
# nothing until another window has been activated in between.
activate()
{
    await 20 _activated "$1" || fail "$2 did not get the keyboard; it went to $(xdotool getwindowfocus 2>/dev/null)"
}

_activated()
{
    # Not --sync: xdotool would wait a quarter of a minute for a request
    # that comes to nothing.
    xdotool windowactivate "$1" 2>/dev/null
    focus_is "$1" 2 && return 0
    # The main window in between, or, for the main window, the card.
    local other=$main
    [ "$1" != "$main" ] || other=${card:-}
    [ -n "$other" ] || return 1
    xdotool windowactivate "$other" 2>/dev/null
    focus_is "$other" 2
    return 1
}

# pixels_along SHOT X Y WIDTH HEIGHT: "R G B" of each pixel of that strip,
# one a line, row by row.
pixels_along()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- | od -An -v -tu1 -w3
}

# --- The card's layout, read off a screenshot of it with its buttons
# enabled: the line fields and their 取消 buttons are the only controls
# with a border of this grey down the height of five lines.
BORDER="174 174 174"
FIELD_LEFT="" FIELD_RIGHT="" VERDICT_LEFT="" VERDICT_RIGHT=""
ROW_TOPS=() ROW_BOTTOMS=()
read_card_layout()
{
    local shot=$1 columns=() mid top bottom
    mapfile -t columns < <(pixels_along "$shot" "$CARD_X" "$CARD_Y" "$CARD_W" "$CARD_H" |
        awk -v border="$BORDER" -v w="$CARD_W" '{ $1 = $1 } $0 == border { n[(NR - 1) % w]++ }
            END { for (x in n) if (n[x] >= 5 * 15) print x }' | sort -n)
    # A field's left and right, its 取消's left and right.
    [ "${#columns[@]}" -eq 4 ] ||
        fail "the card shows ${#columns[@]} tall grey borders, expected 4 (a line and its 取消): ${columns[*]}"
    FIELD_LEFT=$((CARD_X + columns[0])) FIELD_RIGHT=$((CARD_X + columns[1]))
    VERDICT_LEFT=$((CARD_X + columns[3] + 2))
    ROW_TOPS=() ROW_BOTTOMS=()
    while read -r top bottom; do
        ROW_TOPS+=("$top") ROW_BOTTOMS+=("$bottom")
    done < <(pixels_along "$shot" "$FIELD_LEFT" "$CARD_Y" 1 "$CARD_H" | awk -v border="$BORDER" -v y0="$CARD_Y" '
        { $1 = $1; grey = ($0 == border) }
        grey && start == "" { start = NR - 1 }
        !grey && start != "" { if (NR - 1 - start >= 15) print y0 + start, y0 + NR - 2; start = "" }')
    [ "${#ROW_TOPS[@]}" -eq 5 ] || fail "the card shows ${#ROW_TOPS[@]} line fields, expected 5"
    # The verdicts end where the window's background does, at its frame.
    mid=$(((ROW_TOPS[0] + ROW_BOTTOMS[0]) / 2))
    VERDICT_RIGHT=$(pixels_along "$shot" "$VERDICT_LEFT" "$mid" $((CARD_X + CARD_W - VERDICT_LEFT)) 1 |
        awk -v left="$VERDICT_LEFT" '{ $1 = $1 } NR == 1 { bg = $0 } $0 != bg { print left + NR - 2; exit }')
    [ -n "$VERDICT_RIGHT" ] && [ $((VERDICT_RIGHT - VERDICT_LEFT)) -ge 60 ] ||
        fail "no room for the verdicts right of 取消: $VERDICT_LEFT..$VERDICT_RIGHT"
}

# verdict_of SHOT ROW: "blank", or the width and a hash of the verdict text
# of line ROW (0-4), cut to its ink.
verdict_of()
{
    local crop=(-crop "$((VERDICT_RIGHT - VERDICT_LEFT + 1))x$((ROW_BOTTOMS[$2] - ROW_TOPS[$2] + 1))+$VERDICT_LEFT+${ROW_TOPS[$2]}" +repage)
    if [ "$(convert "$1" "${crop[@]}" -format %k info:)" -eq 1 ]; then
        echo blank
    else
        convert "$1" "${crop[@]}" -trim +repage -format '%w %#' info:
    fi
}

# rings_of SHOT ROW: for each of line ROW's six numbers, "R" when a red ring
# (a number among the draw's six) passes above or below it, "B" when a blue
# one (the bonus that makes 2等) does, "-" for none. The numbers are found
# by their ink: the digits of one at most 5 pixels apart ("1" is narrow),
# two blanks between numbers, where the sides of neighbouring rings meet.
rings_of()
{
    local width=$((FIELD_RIGHT - FIELD_LEFT - 1))
    pixels_along "$1" $((FIELD_LEFT + 1)) $((ROW_TOPS[$2] + 1)) "$width" $((ROW_BOTTOMS[$2] - ROW_TOPS[$2] - 1)) |
        awk -v w="$width" '
            { x = (NR - 1) % w }
            $1 < 100 && $2 < 100 && $3 < 100 { ink[x] = 1 }
            $1 > $2 + 60 && $1 > $3 + 60 { red[x] = 1 }
            $3 > $1 + 60 && $3 > $2 + 20 { blue[x] = 1 }
            END {
                for (x = 0; x < w; x++) {
                    if (!ink[x]) continue
                    if (n == 0 || x - right[n] > 8) { n++; left[n] = x }
                    right[n] = x
                }
                for (k = 1; k <= n; k++) {
                    r = "-"
                    for (x = left[k]; x <= right[k]; x++) {
                        if (red[x]) r = "R"
                        if (blue[x]) r = "B"
                    }
                    out = out (k > 1 ? " " : "") r
                }
                print out
            }'
}

# rings_meant LINE MAIN BONUS TIER: rings_of as the line should show it.
rings_meant()
{
    local n out=()
    for n in $1; do
        if [[ " $2 " == *" $n "* ]]; then
            out+=(R)
        elif [ "$n" = "$3" ] && [ "$4" = 2 ]; then
            out+=(B)
        else
            out+=(-)
        fi
    done
    echo "${out[*]}"
}

# pointer_away: the pointer off every window, so that no control shows it.
pointer_away()
{
    xdotool mousemove --sync 5 5
}

# --- What a line wins, by the rules of the game.

# tier LINE MAIN BONUS: 1-5, or 0 for none; LINE and MAIN six numbers each.
tier()
{
    local line=" $1 " n matched=0 bonus=0
    for n in $2; do [[ $line == *" $n "* ]] && matched=$((matched + 1)); done
    [[ $line == *" $3 "* ]] && bonus=1
    case $matched in
    6) echo 1 ;;
    5) echo $((bonus ? 2 : 3)) ;;
    4) echo 4 ;;
    3) echo 5 ;;
    *) echo 0 ;;
    esac
}

# verdicts_shown SHOT MAIN BONUS WHAT: every line shows a verdict, lines of one
# tier alike and lines of different tiers not; its matches are ringed, and
# the bonus only where it makes the line 2等. Sets VERDICTS and TIERS (one
# per line).
verdicts_shown()
{
    local shot=$1 main=$2 bonus=$3 what=$4 i j t u rings
    VERDICTS=() TIERS=()
    for i in 0 1 2 3 4; do
        VERDICTS+=("$(verdict_of "$shot" "$i")")
        TIERS+=("$(tier "${LINES[i]}" "$main" "$bonus")")
        [ "${VERDICTS[i]}" != blank ] || fail "$what: line ${LETTERS[i]} (${LINES[i]}) shows no verdict"
        rings=$(rings_of "$shot" "$i")
        [ "$rings" = "$(rings_meant "${LINES[i]}" "$main" "$bonus" "${TIERS[i]}")" ] ||
            fail "$what: line ${LETTERS[i]} (${LINES[i]}) rings '$rings', expected '$(rings_meant "${LINES[i]}" "$main" "$bonus" "${TIERS[i]}")' against $main + $bonus"
    done
    for ((i = 0; i < 5; i++)); do
        for ((j = i + 1; j < 5; j++)); do
            t=${TIERS[i]} u=${TIERS[j]}
            if [ "$t" = "$u" ]; then
                [ "${VERDICTS[i]}" = "${VERDICTS[j]}" ] ||
                    fail "$what: lines ${LETTERS[i]} and ${LETTERS[j]} both win tier $t but show different verdicts"
            else
                [ "${VERDICTS[i]}" != "${VERDICTS[j]}" ] ||
                    fail "$what: lines ${LETTERS[i]} (tier $t) and ${LETTERS[j]} (tier $u) show the same verdict"
            fi
        done
    done
    echo "$what: tiers ${TIERS[*]} against $main + $bonus"
}

# enter_checks SHOT MAIN BONUS WHAT: Enter in 当せん確認 checks the card
# against MAIN + BONUS: the view closes, she speaks, and the card shown in
# SHOT (kept as wine-card-SHOT.png) has the verdicts that result means, and
# stands clear of the other windows. Sets VERDICTS and TIERS.
enter_checks()
{
    local shot=$E2E_TMP/$1.png before
    before=$(finished_showings)
    xdotool key --clearmodifiers Return
    wait_for_window_gone "$check" 10 || fail "Enter did not check $4: 当せん確認 stayed"
    wait_for_showings "$MASCOT" $((before + 1)) 30 || fail "she said nothing of the check of $4"
    pointer_away
    screenshot "$shot"
    keep_shot "$shot" "wine-card-$1.png"
    verdicts_shown "$shot" "$2" "$3" "$4"
    card_clear "with the verdicts of $4"
}

# full_width TEXT: its digits full-width, as the bank's files write them.
full_width()
{
    sed 'y/0123456789/０１２３４５６７８９/' <<<"$1"
}

# --- The program, greeted.
card=""
start_greeted "$exe"
activate "$main" "the main window after the greeting"

# --- F7 opens the card; Ctrl+Return fills it with one draw, two remarks.
xdotool key --clearmodifiers F7
card=$(wait_for_window --pid "$APP_PID" --timeout 10 "$E2E_CARD_TITLE") || fail "F7 opened no card"
focus_is "$card" 5 || activate "$card" "the card"
before=$(finished_showings)
xdotool key --clearmodifiers ctrl+Return
wait_for_showings "$MASCOT" $((before + 2)) 60 || fail "the card's draw did not show its two remarks"
pointer_away

card_clear "after the draw"
screenshot "$E2E_TMP/filled.png"
keep_shot "$E2E_TMP/filled.png" wine-card-filled.png

# --- Ctrl+S: the save dialog offers 申込カード.txt in the user's folder.
xdotool key --clearmodifiers ctrl+s
save=$(wait_for_window --pid "$APP_PID" --timeout 20 '申込カードの保存') ||
    fail "Ctrl+S opened no save dialog; windows: $(describe_windows "$APP_PID")"
focus_is "$save" 5 || activate "$save" "the save dialog"
saved="$user_dir/申込カード.txt"
xdotool key --clearmodifiers Return
await 20 test -s "$saved" || fail "nothing saved as $saved; windows: $(describe_windows "$APP_PID")"
wait_for_window_gone "$save" 10 || fail "the save dialog stayed"
mapfile -t LINES < <(tr -d '\r' <"$saved")
[ "${#LINES[@]}" -eq 5 ] || fail "the saved card has ${#LINES[@]} lines, expected 5: $(cat "$saved")"
[ "$(grep -c $'\r$' "$saved")" -eq 5 ] || fail "the saved lines do not all end in CR LF: $(od -c "$saved" | head -n 3)"
LETTERS=(A B C D E)
for i in 0 1 2 3 4; do
    [[ ${LINES[i]} =~ ^${LETTERS[i]}(\ (0[1-9]|[1-3][0-9]|4[0-3])){6}$ ]] || fail "saved line $((i + 1)) reads '${LINES[i]}'"
    LINES[i]=$(sed -E 's/^. //; s/(^| )0/\1/g' <<<"${LINES[i]}")
    [ "$(tr ' ' '\n' <<<"${LINES[i]}" | sort -n -u | tr '\n' ' ')" = "${LINES[i]} " ] ||
        fail "saved line ${LETTERS[i]} is not six different numbers in order: ${LINES[i]}"
done
[ "$(printf '%s\n' "${LINES[@]}" | sort -u | wc -l)" -eq 5 ] || fail "the draw repeated a line: $(cat "$saved")"
echo "saved: $(printf '%s; ' "${LINES[@]}")"

activate "$card" "the card after the save dialog"
# Still the two remarks of the draw: none came later.
[ "$(finished_showings)" -eq $((before + 2)) ] || fail "one draw for the card showed the mascot more than twice"
CARD_X="" CARD_Y="" CARD_W="" CARD_H=""
eval "$(window_geometry "$card" | sed 's/\bX=/CARD_X=/; s/\bY=/CARD_Y=/; s/WIDTH=/CARD_W=/; s/HEIGHT=/CARD_H=/')"
screenshot "$E2E_TMP/unchecked.png"
read_card_layout "$E2E_TMP/unchecked.png"
for i in 0 1 2 3 4; do
    [ "$(verdict_of "$E2E_TMP/unchecked.png" "$i")" = blank ] || fail "line ${LETTERS[i]} shows a verdict before any check"
done

# --- A draw's file in Shift_JIS: line A's first five and a number on no line,
# line A's sixth as the bonus, so A wins 2等; the rest of the file (its
# amounts) as the bank writes it.
read -r -a a <<<"${LINES[0]}"
for ((x = 1; x <= 43; x++)); do
    [[ " ${LINES[*]} " == *" $x "* ]] || break
done
file_main="${a[0]} ${a[1]} ${a[2]} ${a[3]} ${a[4]} $x"
file_bonus=${a[5]}
cells=$(printf '%02d,' $file_main)
downloads="$user_dir/Downloads"
mkdir -p "$downloads"
sed "s/^本数字,.*/本数字,$(full_width "${cells}ボーナス数字,$(printf %02d "$file_bonus")")/" "$corpus" |
    iconv -f UTF-8 -t SHIFT_JIS >"$downloads/draw-1801.txt" || fail "cannot write the draw's file in Shift_JIS"
! iconv -f UTF-8 -t UTF-8 "$downloads/draw-1801.txt" >/dev/null 2>&1 || fail "the draw's file reads as UTF-8 too"

# Shift+Tab from the line goes round to 当せん確認…, Space opens it.
xdotool key --clearmodifiers shift+Tab space
check=$(wait_for_window --pid "$APP_PID" --timeout 10 '当せん確認(( -| —) Zawamori)?') ||
    fail "当せん確認 did not open; windows: $(describe_windows "$APP_PID")"
focus_is "$check" 5 || activate "$check" "当せん確認"
# Past the seven fields to ファイルから….
xdotool key --clearmodifiers --delay 50 Tab Tab Tab Tab Tab Tab Tab space
open=$(wait_for_window --pid "$APP_PID" --timeout 20 '当せん番号のファイルを開く') ||
    fail "ファイルから… opened no dialog; windows: $(describe_windows "$APP_PID")"
focus_is "$open" 5 || activate "$open" "the open dialog"
xdotool key --clearmodifiers End shift+Home Delete
xdotool type --delay 40 "$(winepath -w "$downloads/draw-1801.txt")"
xdotool key --clearmodifiers Return
wait_for_window_gone "$open" 10 || fail "the open dialog stayed"
activate "$check" "当せん確認 after the open dialog"
screenshot "$E2E_TMP/loaded.png"
keep_shot "$E2E_TMP/loaded.png" wine-check-loaded.png
enter_checks checked-file "$file_main" "$file_bonus" "the file's draw"
file_verdicts=("${VERDICTS[@]}") file_tiers=("${TIERS[@]}")

# --- A result typed in: line B's numbers and the first number on no line
# as the bonus, so B wins 1等. Half-width: a full-width digit that xdotool
# types through a keycode it maps for the moment reaches Wine as another
# character; the file above brought full-width ones.
read -r -a b <<<"${LINES[1]}"
typed_main="${LINES[1]}"
typed_bonus=$x
activate "$card" "the card after her remark"
# A click on line A's field puts the keyboard there again.
xdotool mousemove --sync $((FIELD_LEFT + 20)) $((ROW_TOPS[0] + 5)) click 1
pointer_away
xdotool key --clearmodifiers shift+Tab space
check=$(wait_for_window --pid "$APP_PID" --timeout 10 '当せん確認(( -| —) Zawamori)?') || fail "当せん確認 did not open again"
focus_is "$check" 5 || activate "$check" "当せん確認, again"
xdotool key --clearmodifiers ctrl+a
for i in 0 1 2 3 4 5 6; do
    n=$([ "$i" -lt 6 ] && echo "${b[i]}" || echo "$typed_bonus")
    xdotool type --delay 40 "$n"
    [ "$i" -lt 6 ] && xdotool key --clearmodifiers Tab
done
screenshot "$E2E_TMP/typed.png"
keep_shot "$E2E_TMP/typed.png" wine-check-typed.png
enter_checks checked-typed "$typed_main" "$typed_bonus" "the typed result"

# はずれ looks the same whichever check said it; A's 2等 from the file shows
# its amount, B's 1等 typed in none, so it is the narrower.
for i in 0 1 2 3 4; do
    for j in 0 1 2 3 4; do
        if [ "${file_tiers[i]}" = 0 ] && [ "${TIERS[j]}" = 0 ]; then
            [ "${file_verdicts[i]}" = "${VERDICTS[j]}" ] || fail "はずれ of line ${LETTERS[i]} and of ${LETTERS[j]} look different"
        fi
    done
done
[ "${file_verdicts[0]%% *}" -gt $((${VERDICTS[1]%% *} + 40)) ] ||
    fail "line A's 2等 from the file (${file_verdicts[0]%% *} px) is not wider than B's typed 1等 (${VERDICTS[1]%% *} px) by an amount"

# The greeting, the draw's two remarks, one for each check.
[ "$(finished_showings)" -eq 5 ] || fail "the mascot came $(finished_showings) times, expected 5"

close_main "$APP_PID" "$main"
wait_for_exit "$APP_PID" 30
rc=$?
[ "$rc" -eq 0 ] || fail "the program ended with $rc, expected 0"
exit 0
