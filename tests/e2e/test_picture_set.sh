#!/usr/bin/env bash
# The number set from the picture folder beside the executable, reached from
# the keyboard: the view opened from the window's menu, Shift+Tab to
# " すべて数字に戻す ", Space; the view stays open, its five
# pages show in turn, then the window is compact again and the six open slots
# show the new blank ball.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

MASCOT=292x273
COMPACT_H=187
VIEW_H=379

# One colour per picture index, none of them a colour of the window itself.
colour_of()
{
    local i=$1
    echo "$((20 + i * 5)),$((250 - i * 4)),$((90 + (i % 7) * 20))"
}

# The program reads its pictures from its own folder: run a copy of it there.
app_dir="$E2E_TMP/app"
mkdir -p "$app_dir/picture" || fail "cannot make $app_dir/picture"
cp "$E2E_APP" "$app_dir/zawamori" || fail "cannot copy the executable"
E2E_APP="$app_dir/zawamori"
for ((i = 0; i <= 43; i++)); do
    printf -v name '%02d.bmp' "$i"
    convert -size 38x38 "xc:rgb($(colour_of "$i"))" -type TrueColor "BMP3:$app_dir/picture/$name" ||
        fail "cannot write $name"
done

# slot1_shows_new_blank SHOT: the middle of slot 1 has the new blank ball's colour.
slot1_shows_new_blank()
{
    [ "$(pixel $((X + SLOT_LEFTS[0] + 19)) $((Y + SLOT_TOP + 19)) "$1")" = "$blank" ]
}

height_is()
{
    local HEIGHT=""
    eval "$(window_geometry "$main")"
    [ "$HEIGHT" = "$1" ]
}

# menus_mapped: how many override-redirect windows (popup menus) were mapped
# since the window log started.
menus_mapped()
{
    awk '$2 == "MapNotify" { map = 1; next } map { map = 0; if ($0 ~ /override YES/) n++ } END { print n + 0 }' \
        "$E2E_WINDOW_LOG"
}

menus_are()
{
    [ "$(menus_mapped)" -eq "$1" ]
}

start_window_log
start_app
pid=$APP_PID
wait_for_greeted_main "$pid"
main=$MAIN_WINDOW

eval "$(window_geometry "$main")"
[ "$HEIGHT" -eq "$COMPACT_H" ] || fail "main window is $HEIGHT high before the load, expected $COMPACT_H"
blank=$(colour_of 0)
screenshot "$E2E_TMP/before.png"
[ "$(pixel $((X + SLOT_LEFTS[0] + 19)) $((Y + SLOT_TOP + 19)) "$E2E_TMP/before.png")" != "$blank" ] ||
    fail "slot 1 shows the new blank ball before the load"

# The menu opens the view with the focus on its first picture; the page tabs
# and then the button are before it.
pointer_aside # a tooltip is a popup window too
before=$(menus_mapped)
xdotool key --clearmodifiers Menu
await 10 menus_are $((before + 1)) || fail "the Menu key opened no menu"
xdotool key --clearmodifiers Down Down Return
await 10 height_is "$VIEW_H" || fail "the view did not open from the menu"
xdotool key --clearmodifiers shift+Tab shift+Tab space
pressed=$(now)

# Screenshots until the window is compact again (the presentation takes 5 s).
shots=0
while :; do
    WIDTH="" HEIGHT=""
    eval "$(window_geometry "$main")"
    [ -n "$HEIGHT" ] || fail "the main window went away during the presentation"
    shot="$E2E_TMP/shot$shots.png"
    screenshot "$shot"
    echo "$shot $X $Y $WIDTH $HEIGHT" >>"$E2E_TMP/shots"
    shots=$((shots + 1))
    elapsed=$(ms_between "$pressed" "$(now)")
    [ "$HEIGHT" -eq "$COMPACT_H" ] && [ "$elapsed" -gt 1000 ] && break
    [ "$elapsed" -lt 15000 ] || fail "the window was not compact again 15 s after the key press"
    # No pause: a page shows for about a second, and under load one
    # screenshot alone takes most of that.
done
took=$(ms_between "$pressed" "$(now)")
[ "$took" -ge 5000 ] || fail "the presentation ended after $took ms, expected at least 5000"

# Which page each tall screenshot shows, by the first picture of the page
# (1, 10, 19, 28, 37) shown whole, 38 x 38 pixels of its colour.
seen=()
while read -r shot x y w h; do
    [ "$h" -eq "$VIEW_H" ] || continue
    histogram=$(convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -format %c histogram:info:- 2>/dev/null)
    page=""
    for p in 1 2 3 4 5; do
        IFS=, read -r r g b <<<"$(colour_of $(((p - 1) * 9 + 1)))"
        printf -v hex '#%02X%02X%02X' "$r" "$g" "$b"
        count=$(awk -v hex="$hex" '$0 ~ hex { sub(/:/, "", $1); print $1 }' <<<"$histogram")
        [ "${count:-0}" -ge 1444 ] && page="$page$p"
    done
    [ -n "$page" ] || continue # not yet painted
    [ "${#page}" -eq 1 ] || fail "$(basename "$shot"): expected one page in the tall window, found '${page}'"
    [ "${#seen[@]}" -gt 0 ] && [ "${seen[-1]}" = "$page" ] && continue
    seen+=("$page")
done <"$E2E_TMP/shots"
[ "${seen[*]}" = "1 2 3 4 5" ] || fail "the pages showed as '${seen[*]}', expected '1 2 3 4 5'"

# Compact again, and every open slot shows the new picture 0.
eval "$(window_geometry "$main")"
[ "$HEIGHT" -eq "$COMPACT_H" ] || fail "main window is $HEIGHT high after the load, expected $COMPACT_H"
shot_until "$E2E_TMP/after.png" 10 slot1_shows_new_blank || true
for left in "${SLOT_LEFTS[@]}"; do
    for offset in 1 19 36; do
        got=$(pixel $((X + left + offset)) $((Y + SLOT_TOP + offset)) "$E2E_TMP/after.png")
        [ "$got" = "$blank" ] || fail "slot at $left shows $got at +$offset, expected the new blank ball $blank"
    done
done

close_main "$pid" "$main"
wait_for_exit "$pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "closing the main window ended the program with $rc, expected 0"
exit 0
