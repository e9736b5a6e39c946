#!/usr/bin/env bash
# The picture settings view from the window's context menu, by keys alone on
# a real X server: the Menu key opens the menu once, Down Down Return opens
# the view at its full height, it stays for longer than a set's presentation
# takes, and Esc closes it. Shift+F10 opens the same menu.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

MASCOT=292x273
COMPACT_H=187
VIEW_H=379

# menus_mapped: how many override-redirect windows (popup menus) were mapped
# since the window log started.
menus_mapped()
{
    awk '$2 == "MapNotify" { map = 1; next } map { map = 0; if ($0 ~ /override YES/) n++ } END { print n + 0 }' \
        "$E2E_WINDOW_LOG"
}

height_is()
{
    local HEIGHT=""
    eval "$(window_geometry "$main")"
    [ "$HEIGHT" = "$1" ]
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
# The pointer off every control: a tooltip is a popup window too.
eval "$(window_geometry "$main")"
pointer_aside
before=$(menus_mapped)

xdotool key --clearmodifiers Menu
await 10 menus_are $((before + 1)) || fail "the Menu key opened no menu"
xdotool key --clearmodifiers Down Down Return
await 10 height_is "$VIEW_H" || fail "the view did not open at the client height $VIEW_H"

# In sight for six seconds, however long a set's presentation would take,
# and the menu opened once only, though the X server sends its own
# context-menu event for the Menu key too.
opened=$(now)
while [ "$(ms_between "$opened" "$(now)")" -lt 6000 ]; do
    height_is "$VIEW_H" || fail "the view closed by itself after $(ms_between "$opened" "$(now)") ms"
    sleep 0.2
done
[ "$(menus_mapped)" -eq $((before + 1)) ] || fail "the Menu key opened $(($(menus_mapped) - before)) menus, expected 1"
screenshot "$E2E_TMP/view.png"
[ -z "${ZAWAMORI_GRAB_DIR:-}" ] || cp "$E2E_TMP/view.png" "$ZAWAMORI_GRAB_DIR/e2e-picture-view.png"

xdotool key --clearmodifiers Escape
await 10 height_is "$COMPACT_H" || fail "Esc did not close the view"

# Shift+F10 opens the same menu; Esc closes it and leaves the window as it is.
xdotool key --clearmodifiers shift+F10
await 10 menus_are $((before + 2)) || fail "Shift+F10 opened no menu"
xdotool key --clearmodifiers Escape
height_is "$COMPACT_H" || fail "closing the menu changed the window"

close_main "$pid" "$main"
wait_for_exit "$pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "closing the main window ended the program with $rc, expected 0"
exit 0
