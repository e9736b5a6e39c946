# shellcheck shell=bash
# Helpers for the Windows program's tests under Wine: the end-to-end helpers
# (Xvfb, openbox, xdotool, the window log) and a fresh Wine prefix of the
# test's own, in a Japanese locale, removed at the end.
#
#   source "$(dirname "$0")/wine_lib.sh"
#   wine_init            # screen, window manager and prefix
#   start_wine PROGRAM [ARGS...]; pid=$APP_PID
#   start_greeted EXE              # up to the end of the greeting; sets main, palette
#
# E2E_SHOTS, when set to a folder, keeps the screenshots keep_shot names.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

wine_cleanup()
{
    # Every process of this prefix, and the prefix's server, before its files go.
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    e2e_cleanup
}

# wine_init [--no-screen]: a prefix ready to run programs in; with the screen
# unless told otherwise.
wine_init()
{
    local tool
    for tool in wine wineserver; do
        command -v "$tool" >/dev/null || {
            echo "FAIL: $tool is missing (run scripts/package-windows)" >&2
            exit 1
        }
    done
    if [ "${1:-}" = --no-screen ]; then
        E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zawamori-wine.XXXXXX") || exit 1
        export HOME="$E2E_TMP/home"
        mkdir -m 700 "$HOME"
        unset DISPLAY WAYLAND_DISPLAY
    else
        e2e_init "$(command -v wine)"
    fi
    trap wine_cleanup EXIT
    trap 'exit 130' INT TERM HUP
    unset QT_QPA_PLATFORM
    # Wine's own dialogs, the system message box among them, speak the
    # locale's language.
    export LANG=ja_JP.UTF-8
    locale -a 2>/dev/null | grep -qix 'ja_JP.utf8' || fail "the locale ja_JP.UTF-8 is missing (run scripts/package-windows)"
    # No Mono and no Gecko: nothing asks to download them.
    export WINEPREFIX="$E2E_TMP/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wine wineboot -i >"$E2E_TMP/wineboot.log" 2>&1 || fail "wineboot could not make the prefix"
    wineserver -w
    : >"$E2E_TMP/wineboot.log"
    WINE_C="$WINEPREFIX/drive_c"
    WINE_APPDATA="$WINE_C/users/$(id -un)/AppData/Roaming"
    [ -d "$WINE_APPDATA" ] || fail "the prefix has no $WINE_APPDATA"
}

# start_greeted EXE: the program at the Unix path EXE under Wine, its windows
# logged, up to the end of the greeting; `main` and `palette` name its main
# window and its palette. MAIN and MASCOT are the test's window sizes.
start_greeted()
{
    start_window_log
    start_wine "$(winepath -w "$1")"
    main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) ||
        fail "no main window; windows: $(describe_windows "$APP_PID")"
    palette=$(wait_for_window --pid "$APP_PID" --size "$E2E_PALETTE_SIZE" '.*') || fail "no palette"
    wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
}

# start_wine PROGRAM [ARGS...]: a Windows program in the background; its
# pid (the process Wine runs it in) in APP_PID, its output in a log.
start_wine()
{
    local n=${#E2E_APP_PIDS[@]}
    wine "$@" >"$E2E_TMP/wine$n.log" 2>&1 &
    APP_PID=$!
    E2E_APP_PIDS+=("$APP_PID")
}

# unpack_portable ZIP: the portable copy unpacked on the user's desktop;
# its program in PORTABLE_EXE.
unpack_portable()
{
    local folder="$WINE_C/users/$(id -un)/Desktop/portable"
    mkdir -p "$folder"
    unzip -q "$1" -d "$folder" || fail "cannot unpack $1"
    PORTABLE_EXE=$(find "$folder" -name zawamori.exe)
    [ -n "$PORTABLE_EXE" ] || fail "no zawamori.exe in $1"
}

# focus_is WINDOW [SECONDS]: true once the X keyboard focus is on WINDOW,
# within SECONDS (5 unless given). A window Wine leaves to the window manager
# gets it; the palette, drawn over the rest, does not.
focus_is()
{
    await "${2:-5}" _focus_is "$1"
}

_focus_is()
{
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# keep_shot FILE NAME: keeps the screenshot FILE as NAME in E2E_SHOTS.
keep_shot()
{
    [ -z "${E2E_SHOTS:-}" ] || cp "$1" "$E2E_SHOTS/$2"
}

# dismiss_box PID: the process's message box is up; Return presses its button.
dismiss_box()
{
    local box=$2
    xdotool windowactivate --sync "$box" 2>/dev/null
    active_is "$box" 5 || fail "the message box of $1 did not get the keyboard"
    xdotool key --clearmodifiers Return
}

# refused_with_box PID WHAT: the program was refused: its box (and no main
# window) shows, and dismissing it ends the process with 1.
refused_with_box()
{
    local pid=$1 what=$2 box
    box=$(wait_for_window --pid "$pid" --timeout 60 Zawamori) || fail "$what: no message box"
    local WIDTH="" HEIGHT=""
    eval "$(window_geometry "$box")"
    [ "${WIDTH}x$HEIGHT" != 378x187 ] || fail "$what: a main window opened"
    screenshot "$E2E_TMP/box.png"
    keep_shot "$E2E_TMP/box.png" "$3"
    is_running "$pid" || fail "$what: the program ended before its box was dismissed"
    dismiss_box "$pid" "$box"
    wait_for_exit "$pid" 30
    local rc=$?
    [ "$rc" -eq 1 ] || fail "$what: the program ended with $rc, expected 1"
}

# open_picture_view MAIN: the picture view opened as a user does: the
# window's menu (the Menu key, or a right-click on the window's free corner),
# then "ボールの絵の設定(&P)…". The keyboard is then on the view's first
# picture; the pointer is aside.
open_picture_view()
{
    local main=$1 try X Y WIDTH HEIGHT
    eval "$(window_geometry "$main")"
    for ((try = 1; try <= 6; try++)); do
        if ((try % 2)); then
            xdotool key --clearmodifiers Menu
        else
            xdotool mousemove --sync $((X + 3)) $((Y + 3)) click 3
        fi
        sleep 0.7
        xdotool key --clearmodifiers p
        if ! await 2 _view_open "$main"; then
            xdotool key --clearmodifiers Down Down Return
            await 2 _view_open "$main" || { xdotool key --clearmodifiers Escape; continue; }
        fi
        pointer_aside
        return 0
    done
    fail "the window's menu did not open the picture view"
}

# load_number_set MAIN: the number set loaded as a user does: the picture
# view opened, then Shift+Tab twice from the view's first picture reaches
# " すべて数字に戻す " and Space presses it. The view's buttons take no focus
# while it is closed.
load_number_set()
{
    open_picture_view "$1"
    xdotool key --clearmodifiers shift+Tab shift+Tab space
}

_view_open()
{
    local HEIGHT=""
    eval "$(window_geometry "$1")"
    [ "$HEIGHT" = 379 ]
}
