# Shared helpers for the end-to-end tests: a private Xvfb screen with openbox,
# a private runtime folder (and so a private single-instance lock), the real
# executable started in the background, and xdotool / ImageMagick look-ups.
#
# Usage in a test:
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$1"             # executable path; starts Xvfb and openbox
#   start_app; pid=$APP_PID   # starts the executable, records it for clean-up
#   id=$(wait_for_window --pid "$pid" Zawamori) || fail "no main window"
#
# Every helper is quiet on success. fail prints one "FAIL:" line (and the
# programs' output, if they printed anything) and exits 1; the EXIT trap stops
# every process started here and removes the temporary files.

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_SCREEN_W=1024
E2E_SCREEN_H=768
E2E_TMP=""
E2E_APP=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_APP_PIDS=()
APP_PID=""

e2e_cleanup()
{
    local pid
    for pid in "${E2E_APP_PIDS[@]}" $E2E_WM_PID $E2E_XVFB_PID; do
        kill -KILL "$pid" 2>/dev/null
    done
    for pid in "${E2E_APP_PIDS[@]}" $E2E_WM_PID $E2E_XVFB_PID; do
        wait "$pid" 2>/dev/null
    done
    [ -n "$E2E_TMP" ] && rm -rf "$E2E_TMP"
}

# fail MESSAGE...: one clear line, then whatever the programs printed.
fail()
{
    echo "FAIL: $*" >&2
    local log
    for log in "$E2E_TMP"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log")" >&2
        tail -n 40 "$log" >&2
    done
    exit 1
}

# e2e_init EXECUTABLE: temp folders, Xvfb on a free display, openbox ready.
e2e_init()
{
    E2E_APP=${1:-}
    [ -n "$E2E_APP" ] && [ -x "$E2E_APP" ] || {
        echo "FAIL: no executable given or not executable: '$E2E_APP'" >&2
        exit 1
    }
    local tool
    for tool in Xvfb openbox xdotool import convert; do
        command -v "$tool" >/dev/null || {
            echo "FAIL: $tool is missing (run scripts/setup)" >&2
            exit 1
        }
    done

    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zawamori-e2e.XXXXXX") || exit 1
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM HUP

    # A runtime folder of our own: every test has its own single-instance lock
    # and never meets a copy of the program the user is running.
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_CACHE_HOME="$E2E_TMP/cache"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # The sanitizer build's leak report, as under ctest, when run by hand.
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$E2E_LIB_DIR/../lsan.supp}

    # -displayfd lets the server pick a free display number itself and tell us.
    local fdfile="$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp -noreset \
        3>"$fdfile" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local i number=""
    for ((i = 0; i < 200; i++)); do
        number=$(head -n 1 "$fdfile" 2>/dev/null)
        [[ $number =~ ^[0-9]+$ ]] && [[ $(wc -l <"$fdfile") -ge 1 ]] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || fail "Xvfb did not start"
        number=""
        sleep 0.05
    done
    [ -n "$number" ] || fail "Xvfb did not report its display within 10 s"
    export DISPLAY=":$number"
    : >"$E2E_TMP/xvfb.log" # its start-up chatter is of no interest

    local ready="$E2E_TMP/openbox-ready"
    openbox --sm-disable --startup "touch $ready" >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    for ((i = 0; i < 200; i++)); do
        [ -e "$ready" ] && break
        kill -0 "$E2E_WM_PID" 2>/dev/null || fail "openbox did not start"
        sleep 0.05
    done
    [ -e "$ready" ] || fail "openbox was not ready within 10 s"
    : >"$E2E_TMP/openbox.log"
}

# start_app [ARGS...]: starts the executable in the background; its pid is in
# APP_PID, its output in the log shown on failure.
start_app()
{
    local n=${#E2E_APP_PIDS[@]}
    "$E2E_APP" "$@" >"$E2E_TMP/app$n.log" 2>&1 &
    APP_PID=$!
    E2E_APP_PIDS+=("$APP_PID")
}

# is_running PID: the process exists and has not yet ended (zombies count as ended).
is_running()
{
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# wait_for_exit PID TIMEOUT_SECONDS: returns the process's exit code, or 124
# (with the process still running) when it has not ended in time.
wait_for_exit()
{
    local pid=$1 timeout=${2:-10} deadline
    deadline=$(($(date +%s%N) + timeout * 1000000000))
    while is_running "$pid"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 124
        sleep 0.05
    done
    wait "$pid" 2>/dev/null
}

# find_windows [--pid PID] [--size WxH] [NAME_REGEX]: ids of visible windows,
# one a line. Without a name every visible window of the pid matches.
find_windows()
{
    local pid="" size="" name="" args=()
    while [ $# -gt 0 ]; do
        case $1 in
        --pid) pid=$2; shift 2 ;;
        --size) size=$2; shift 2 ;;
        *) name=$1; shift ;;
        esac
    done
    args=(--all --onlyvisible)
    [ -n "$pid" ] && args+=(--pid "$pid")
    args+=(--name "${name:-.*}")
    local id
    for id in $(xdotool search "${args[@]}" 2>/dev/null); do
        if [ -n "$size" ]; then
            local WIDTH="" HEIGHT=""
            eval "$(window_geometry "$id")"
            [ "${WIDTH}x${HEIGHT}" = "$size" ] || continue
        fi
        echo "$id"
    done
}

# wait_for_window [--pid PID] [--size WxH] [--timeout S] NAME_REGEX: prints the
# id of the first matching visible window; fails (status 1) after the timeout.
# NAME_REGEX is anchored: "Zawamori" matches that title only.
wait_for_window()
{
    local timeout=10 args=() name=""
    while [ $# -gt 0 ]; do
        case $1 in
        --timeout) timeout=$2; shift 2 ;;
        --pid | --size) args+=("$1" "$2"); shift 2 ;;
        *) name=$1; shift ;;
        esac
    done
    [ -n "$name" ] && args+=("^${name}\$")
    local deadline id
    deadline=$(($(date +%s%N) + timeout * 1000000000))
    while :; do
        id=$(find_windows "${args[@]}" | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# wait_for_window_gone ID [TIMEOUT_SECONDS]: the window is unmapped or destroyed.
wait_for_window_gone()
{
    local id=$1 timeout=${2:-10} deadline
    deadline=$(($(date +%s%N) + timeout * 1000000000))
    while xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# window_geometry ID: shell assignments WINDOW X Y WIDTH HEIGHT SCREEN of the
# client area in screen coordinates; use with eval.
window_geometry()
{
    xdotool getwindowgeometry --shell "$1" 2>/dev/null
}

# frame_geometry ID: shell assignments FRAME_X FRAME_Y FRAME_W FRAME_H of the
# outer frame the window manager put around the window (the client itself for
# a frameless window).
frame_geometry()
{
    local X Y WIDTH HEIGHT left=0 right=0 top=0 bottom=0 extents
    eval "$(window_geometry "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] && IFS=, read -r left right top bottom <<<"$extents"
    echo "FRAME_X=$((X - left)) FRAME_Y=$((Y - top)) FRAME_W=$((WIDTH + left + right)) FRAME_H=$((HEIGHT + top + bottom))"
}

# screenshot FILE: the whole screen as a picture.
screenshot()
{
    import -window root "$1" 2>/dev/null || fail "screenshot into $1 failed"
}

# pixel X Y FILE: the colour at X,Y as "R,G,B" in decimal 0..255.
pixel()
{
    convert "$3" -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info: 2>/dev/null
}

# close_window ID: Alt+F4 on the window, so openbox asks it to close as the
# close box does (xdotool's own windowkill/windowclose destroy it instead).
close_window()
{
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
}
