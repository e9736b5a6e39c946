# shellcheck shell=bash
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
# e2e_init gives every test a home and XDG folders of its own and a fixed
# ZAWAMORI_SEED; a test that drops balls exports the seed it needs after it.
#
# Every helper is quiet on success. fail prints one "FAIL:" line (and the
# programs' output, if they printed anything) and exits 1; the EXIT trap stops
# every process started here and removes the temporary files.

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_SCREEN_W=${E2E_SCREEN_W:-1024}
E2E_SCREEN_H=${E2E_SCREEN_H:-768}
E2E_TMP=""
E2E_APP=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_XEV_PID=""
E2E_WINDOW_LOG=""
E2E_APP_PIDS=()
E2E_PULSE_PID=""
APP_PID=""
# The palette's client size, in device pixels: twice as large at scale 2.
E2E_PALETTE_SIZE=250x497

e2e_cleanup()
{
    local pid
    for pid in "${E2E_APP_PIDS[@]}" $E2E_XEV_PID $E2E_WM_PID $E2E_XVFB_PID; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_APP_PIDS[@]}" $E2E_XEV_PID $E2E_WM_PID $E2E_XVFB_PID; do
        wait "$pid" 2>/dev/null || true
    done
    stop_sound_server
    [ -z "$E2E_TMP" ] || rm -rf "$E2E_TMP"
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

    # The slots' places and the sealed environment, as the build wrote them
    # from the program's and the test programs' own headers.
    local shared=${ZAWAMORI_E2E_SHARED:-$(dirname "$E2E_APP")/tests/e2e/shared.sh}
    [ -r "$shared" ] || {
        echo "FAIL: no $shared (build the tests, or set ZAWAMORI_E2E_SHARED)" >&2
        exit 1
    }
    # shellcheck source=shared.sh.in
    source "$shared"
    # The palette's title, with the program's name after it as the toolkit
    # adds it on each system.
    E2E_PALETTE_TITLE="$E2E_PALETTE_NAME(( -| —) Zawamori)?"

    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zawamori-e2e.XXXXXX") || exit 1
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM HUP

    # A home and runtime folder of our own: every test has its own single-instance
    # lock, never meets a copy of the program the user is running and never
    # reads the user's pictures.
    local entry
    for entry in "${E2E_SEALED_FOLDERS[@]}"; do
        mkdir -m 700 "$E2E_TMP/${entry#*=}"
        export "${entry%%=*}=$E2E_TMP/${entry#*=}"
    done
    # The same draws and refusals every run; a test that drops balls sets a
    # seed of its own, chosen for the refusals it wants.
    export ZAWAMORI_SEED=1
    # No sound server but the test's own (start_sound_server): none of the
    # caller's, and none that libpulse would start of itself.
    unset PULSE_SERVER
    mkdir "$XDG_CONFIG_HOME/pulse"
    echo "autospawn = no" >"$XDG_CONFIG_HOME/pulse/client.conf"
    # No session bus but the test's own either. Without an address libdbus
    # forks to launch one, and under the sanitizers a child forked while
    # another thread allocates can hang for good, and its parent with it.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-session-bus"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # The pixels looked at are those of the plain desktop: a Japanese desktop
    # names the faces otherwise, a doubled screen or another style moves them.
    local variable
    for variable in $(compgen -e); do
        [[ $variable == LC_* ]] && unset "$variable"
    done
    export LANG=$E2E_SEALED_LANGUAGE
    unset "${E2E_UNSET_VARIABLES[@]}"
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

# start_sound_server [LOG_LEVEL]: a private PulseAudio with no sound card:
# its null sink "quiet" takes audio as fast as a card would play it, and its
# monitor "quiet.monitor" hears what was played. PULSE_SERVER then points at
# it. At LOG_LEVEL info (error unless given) pulse.log lists every stream
# created, with its properties.
start_sound_server()
{
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null ||
        fail "pulseaudio or pactl is missing (run scripts/setup)"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR/pulse"
    cat >"$E2E_TMP/pulse.pa" <<EOF
load-module module-null-sink sink_name=quiet
set-default-sink quiet
load-module module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/pulse/native
EOF
    pulseaudio -n -F "$E2E_TMP/pulse.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --log-level="${1:-error}" >"$E2E_TMP/pulse.log" 2>&1 &
    E2E_PULSE_PID=$!
    disown "$!" # ended by stop_sound_server, without the shell reporting it
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    await 20 pactl info >/dev/null 2>&1 || fail "PulseAudio did not start"
}

# stop_sound_server: ends the server start_sound_server started, if any.
stop_sound_server()
{
    [ -n "$E2E_PULSE_PID" ] || return 0
    kill -TERM "$E2E_PULSE_PID" 2>/dev/null || true
    wait_for_exit "$E2E_PULSE_PID" 5 || kill -KILL "$E2E_PULSE_PID" 2>/dev/null || true
    E2E_PULSE_PID=""
    unset PULSE_SERVER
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

# await SECONDS COMMAND [ARGS...]: runs COMMAND every 50 ms until it
# succeeds; fails (status 1) when it has not within SECONDS.
await()
{
    local deadline
    deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# shot_until FILE SECONDS COMMAND [ARGS...]: takes screenshots into FILE until
# `COMMAND ARGS... FILE` succeeds on one; fails (status 1) when none did
# within SECONDS. FILE then holds the last screenshot, for the message.
shot_until()
{
    local file=$1 timeout=$2
    shift 2
    await "$timeout" _shot_then "$file" "$@"
}

_shot_then()
{
    local file=$1
    shift
    screenshot "$file"
    "$@" "$file"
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

# describe_windows PID: the visible windows of a process on one line, as
# "name WxH+X+Y; ...", for failure messages.
describe_windows()
{
    local id X="" Y="" WIDTH="" HEIGHT="" out=""
    for id in $(find_windows --pid "$1"); do
        eval "$(window_geometry "$id")"
        out+="'$(xdotool getwindowname "$id" 2>/dev/null)' ${WIDTH}x$HEIGHT+$X+$Y; "
    done
    echo "${out:-none}"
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

# window_geometry ID: shell assignments WINDOW X Y WIDTH HEIGHT of the client
# area in screen coordinates; use with eval. (xdotool getwindowgeometry adds
# the window's offset inside its frame once more, so xwininfo it is.)
window_geometry()
{
    xwininfo -id "$1" 2>/dev/null | awk -v id="$1" '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { if (w != "") printf "WINDOW=%s X=%s Y=%s WIDTH=%s HEIGHT=%s\n", id, x, y, w, h }'
}

# frame_geometry ID: shell assignments FRAME_X FRAME_Y FRAME_W FRAME_H of the
# outer frame the window manager put around the window (the client itself for
# a frameless window); prints nothing and fails when the window is gone.
frame_geometry()
{
    local X="" Y="" WIDTH="" HEIGHT="" left=0 right=0 top=0 bottom=0 extents
    eval "$(window_geometry "$1")"
    [ -n "$WIDTH" ] || return 1 # the window is gone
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
    pixels "$3" "$1" "$2"
}

# pixels SHOT X Y [X Y ...]: the colours at those points as "R,G,B", one a
# line, read by one process.
pixels()
{
    local shot=$1 format=""
    shift
    while [ $# -ge 2 ]; do
        format+="%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]\n"
        shift 2
    done
    convert "$shot" -format "$format" info: 2>/dev/null
}

# region_hash SHOT X Y WIDTH HEIGHT: a hash of the pixels of that part of SHOT,
# to tell whether it looks as it did.
region_hash()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off -format '%#' info: 2>/dev/null
}

# load_ball_tiles: the built-in balls as they look on screen, each tile of
# assets/balls.png drawn onto white, known by the hash of its pixels, for
# ball_at and balls_at. Call once before them.
declare -gA E2E_BALL_OF_HASH=()
load_ball_tiles()
{
    local balls="$E2E_LIB_DIR/../../assets/balls.png" hashes i=0 hash
    hashes=$(convert "$balls" -crop 38x38 +repage -background white -alpha remove -alpha off \
        -format '%#\n' info: 2>/dev/null) || fail "could not cut the balls out of $balls"
    E2E_BALL_OF_HASH=()
    for hash in $hashes; do
        E2E_BALL_OF_HASH[$hash]=$i
        i=$((i + 1))
    done
    [ "$i" -eq 44 ] && [ "${#E2E_BALL_OF_HASH[@]}" -eq 44 ] || fail "expected 44 distinct balls in $balls, found $i"
}

# balls_at SHOT X Y [X Y ...]: the numbers of the balls whose 38 x 38 pictures
# have their top-left corners at those points (0 for the blank ball, "?" for
# none), space-separated, read by one process. Needs load_ball_tiles.
balls_at()
{
    local shot=$1 crops=() hash out=()
    shift
    while [ $# -ge 2 ]; do
        crops+=("(" -clone 0 -crop "38x38+$1+$2" +repage ")")
        shift 2
    done
    for hash in $(convert "$shot" -alpha off "${crops[@]}" -delete 0 -format '%#\n' info: 2>/dev/null); do
        out+=("${E2E_BALL_OF_HASH[$hash]:-?}")
    done
    echo "${out[*]}"
}

# ball_at SHOT X Y: the number of the ball whose 38 x 38 picture has its
# top-left corner at X,Y (0 for the blank ball), or "?". Needs load_ball_tiles.
ball_at()
{
    local n
    n=$(balls_at "$1" "$2" "$3")
    echo "${n:-?}"
}

# wait_for_greeted_main PID: sets MAIN_WINDOW to the main window of PID (its
# size and the mascot's from the caller's COMPACT_H and MASCOT)
# once the greeting has come and gone and the main window has the keyboard;
# keys typed while the greeting is up would be lost.
wait_for_greeted_main()
{
    MAIN_WINDOW=$(wait_for_window --pid "$1" --size "378x$COMPACT_H" --timeout 60 Zawamori) ||
        fail "the main window 'Zawamori' did not appear"
    wait_for_showings "$MASCOT" 1 30 || fail "the greeting ($MASCOT) did not show and close itself"
    xdotool windowactivate --sync "$MAIN_WINDOW" 2>/dev/null
    active_is "$MAIN_WINDOW" 5 || fail "the main window did not get the keyboard after the greeting"
}

# close_window ID: Alt+F4 on the window, so openbox asks it to close as the
# close box does (xdotool's own windowkill/windowclose destroy it instead).
close_window()
{
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
}

# modal_windows PID MAIN: the program's visible windows other than MAIN and
# the palette, one id a line: a remark of the mascot, a message box.
modal_windows()
{
    local id palettes
    palettes=" $(find_windows --pid "$1" "^$E2E_PALETTE_TITLE\$" | tr '\n' ' ') "
    for id in $(find_windows --pid "$1"); do
        [ "$id" = "$2" ] && continue
        [[ $palettes == *" $id "* ]] || echo "$id"
    done
}

_nothing_modal()
{
    [ -z "$(modal_windows "$1" "$2")" ]
}

# close_main PID MAIN: closes the main window as the user does, once nothing
# blocks it: the program drops a close request that comes while a remark or a
# message box is up, as every modal window does. With the window log running
# it also waits for the farewell to show, the sign the request arrived, and
# fails with what was on the screen when it did not.
close_main()
{
    local pid=$1 main=$2 before=""
    await 20 _nothing_modal "$pid" "$main" ||
        fail "still up 20 s later, blocking the close: $(describe_windows "$pid")"
    xdotool windowactivate --sync "$main" 2>/dev/null
    active_is "$main" 5 || fail "the main window did not get the keyboard for Alt+F4; active: $(xdotool getactivewindow 2>/dev/null)"
    [ -z "$E2E_WINDOW_LOG" ] || before=$(window_showings 292x273 | wc -l)
    local windows
    windows=$(describe_windows "$pid")
    xdotool key --clearmodifiers alt+F4
    [ -n "$E2E_WINDOW_LOG" ] || return 0
    # A request that lands while the last remark is still being taken down is
    # dropped, as every request during a remark is; on a slow machine that
    # moment can outlast the remark's window. Then the user presses again.
    local presses=1
    until await 5 _farewell_or_ended "$pid" "$before"; do
        [ "$presses" -lt 3 ] ||
            fail "no farewell within 15 s of $presses presses of Alt+F4 on the main window; on the screen then: $windows; now: $(describe_windows "$pid")"
        echo "close_main: no farewell 5 s after Alt+F4; pressing it again" >&2
        xdotool windowactivate --sync "$main" 2>/dev/null
        xdotool key --clearmodifiers alt+F4
        presses=$((presses + 1))
    done
}

# _farewell_or_ended PID SHOWINGS: the mascot has shown more than SHOWINGS
# times, or the program has ended.
_farewell_or_ended()
{
    [ "$(window_showings 292x273 | wc -l)" -gt "$2" ] || ! is_running "$1"
}

# active_is WINDOW [SECONDS]: true once WINDOW has the keyboard, within
# SECONDS (5 unless given).
active_is()
{
    await "${2:-5}" _active_is "$1"
}

_active_is()
{
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# now: the wall-clock time in seconds with microseconds, as the window log has it.
now()
{
    echo "$EPOCHREALTIME"
}

# start_window_log: from now on, records when top-level windows are created,
# mapped and unmapped, stamped with the time each event arrived. Unlike
# polling it never misses a window that shows only briefly.
start_window_log()
{
    E2E_WINDOW_LOG="$E2E_TMP/windows.events"
    : >"$E2E_WINDOW_LOG"
    stdbuf -oL xev -root -event substructure -event property \
        > >(while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >>"$E2E_WINDOW_LOG") 2>/dev/null &
    E2E_XEV_PID=$!
    # A property change on the root window shows that xev is listening.
    local i
    for ((i = 0; i < 200; i++)); do
        xprop -root -f _ZAWAMORI_E2E 8s -set _ZAWAMORI_E2E "$i" 2>/dev/null
        grep -q PropertyNotify "$E2E_WINDOW_LOG" && return 0
        sleep 0.05
    done
    fail "the window log did not start"
}

# window_showings WxH: one line "SHOWN HIDDEN X Y" for each time a window of
# that client size was mapped since start_window_log, in order; HIDDEN is "-"
# while it is still on the screen, X Y is where its frame was put (for a
# frameless window, the window itself).
window_showings()
{
    [ -n "$E2E_WINDOW_LOG" ] || fail "window_showings needs start_window_log"
    awk -v want="$1" '
        function id(s) { return match(s, /window 0x[0-9a-f]+/) ? substr(s, RSTART + 7, RLENGTH - 7) : "" }
        function finish(c, t) {
            if (open[c]) { out[open[c]] = out[open[c]] " " t " " where[c]; open[c] = 0 }
        }
        $3 == "event," && $2 ~ /Notify$/ { type = $2; time = $1; synthetic = ($6 == "YES,"); detail = 1; next }
        detail {
            detail = 0
            w = id($0)
            if ((type == "CreateNotify" || type == "ConfigureNotify") && match($0, /width [0-9]+, height [0-9]+/)) {
                split(substr($0, RSTART, RLENGTH), p, /[ ,]+/)
                size[w] = p[2] "x" p[4]
                if (match($0, /\(-?[0-9]+,-?[0-9]+\)/)) pos[w] = substr($0, RSTART + 1, RLENGTH - 2)
            } else if (type == "ReparentNotify" && match($0, /parent 0x[0-9a-f]+/)) {
                client[substr($0, RSTART + 7, RLENGTH - 7)] = w
            } else if (type == "MapNotify") {
                c = (w in client) ? client[w] : w
                if (size[c] == want && !open[c]) {
                    n++; open[c] = n; out[n] = time; where[c] = pos[w]; sub(/,/, " ", where[c])
                }
            } else if (type == "UnmapNotify") {
                finish((w in client) ? client[w] : w, time)
            } else if (type == "DestroyNotify") {
                finish((w in client) ? client[w] : w, time)
            }
        }
        END {
            for (c in open) if (open[c]) out[open[c]] = out[open[c]] " - " where[c]
            for (i = 1; i <= n; i++) print out[i]
        }
    ' "$E2E_WINDOW_LOG"
}

# wait_for_showings WxH COUNT [TIMEOUT_SECONDS]: waits until COUNT showings of
# such a window have ended (mapped, then unmapped again).
wait_for_showings()
{
    local size=$1 count=$2 timeout=${3:-10} deadline
    deadline=$(($(date +%s%N) + timeout * 1000000000))
    while [ "$(window_showings "$size" | awk '$2 != "-"' | wc -l)" -lt "$count" ]; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# ms_between T1 T2: from time T1 to time T2 (as now prints them) in whole milliseconds.
ms_between()
{
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%d\n", (b - a) * 1000 }'
}

# The main window's slots, for tests that look at them: SLOT_LEFTS and
# SLOT_TOP come from shared.sh; X and Y are the main window's client corner
# (window_geometry).

# slot_ball SHOT SLOT: the number shown in slot 1..6. Needs load_ball_tiles.
slot_ball()
{
    ball_at "$1" $((X + SLOT_LEFTS[$2 - 1])) $((Y + SLOT_TOP))
}

# slot_balls SHOT: the six numbers shown in the slots, space-separated.
slot_balls()
{
    local s points=()
    for s in 0 1 2 3 4 5; do points+=($((X + SLOT_LEFTS[s])) $((Y + SLOT_TOP))); done
    balls_at "$1" "${points[@]}"
}

# slot_shows SLOT N SHOT: slot 1..6 shows ball N (0 for the blank ball).
slot_shows()
{
    [ "$(slot_ball "$3" "$1")" = "$2" ]
}

# slots_drawn SHOT: the slots show six numbered balls.
slots_drawn()
{
    [[ " $(slot_balls "$1") " =~ ^(\ ([1-9]|[1-3][0-9]|4[0-3])){6}\ $ ]]
}

# slots_drawn_other PICK SHOT: the slots show six numbered balls, not PICK.
slots_drawn_other()
{
    slots_drawn "$2" && [ "$(slot_balls "$2")" != "$1" ]
}

# slots_blank SHOT: the six slots show the blank ball.
slots_blank()
{
    [ "$(slot_balls "$1")" = "0 0 0 0 0 0" ]
}

# draw_button SHOT: a hash of how "当てるでぇー" looks; with the pointer
# elsewhere it looks the same whenever no drawing runs.
draw_button()
{
    region_hash "$1" $((X + 17)) $((Y + 120)) 194 25
}

# draw_button_is HASH SHOT: "当てるでぇー" looks as HASH says. A drawing gives
# the button back last, after its closing remark.
draw_button_is()
{
    [ "$(draw_button "$2")" = "$1" ]
}

# draw_button_is_not HASH SHOT: "当てるでぇー" no longer looks as HASH says.
draw_button_is_not()
{
    [ "$(draw_button "$2")" != "$1" ]
}

# program_caught_up: the program has handled everything sent to it before:
# the idle draw button, hovered now, is drawn hovered, then plain again once
# the pointer is aside. An absence check waits for this, not for a time.
# Needs X Y of the main window (window_geometry), its button uncovered.
program_caught_up()
{
    local shot="$E2E_TMP/caught-up.png" plain
    pointer_aside
    screenshot "$shot"
    plain=$(draw_button "$shot")
    xdotool mousemove --sync $((X + 114)) $((Y + 132))
    shot_until "$shot" 10 draw_button_is_not "$plain" || return 1
    pointer_aside
    shot_until "$shot" 10 draw_button_is "$plain"
}

# pointer_aside: the pointer over the main window's bare top right corner,
# off every control.
pointer_aside()
{
    xdotool mousemove --sync $((X + 360)) $((Y + 10))
}

# slot_frame SHOT SLOT: "navy" when the 2-pixel square around the slot's ball
# is navy at the middle of each side, "none" when none of it is.
slot_frame()
{
    local left=$((X + SLOT_LEFTS[$2 - 1] - 2)) top=$((Y + SLOT_TOP - 2)) navy
    navy=$(pixels "$1" $((left + 21)) "$top" $((left + 21)) $((top + 41)) "$left" $((top + 21)) $((left + 41)) $((top + 21)) |
        grep -c '^0,0,128$')
    case $navy in 4) echo navy ;; 0) echo none ;; *) echo mixed ;; esac
}

# palette_place: screen X Y of the palette's corner, as the X server has it;
# it stands beside the main window, wherever the screen lets it.
palette_place()
{
    local id X="" Y="" WIDTH HEIGHT
    id=$(wait_for_window "$E2E_PALETTE_TITLE") || fail "no palette on the screen"
    eval "$(window_geometry "$id")"
    echo "$X $Y"
}

# palette_ball_corner N: screen X Y of ball N's top-left corner in the palette.
palette_ball_corner()
{
    local n=$1 row=$((($1 - 1) % 10)) px py
    read -r px py <<<"$(palette_place)"
    echo "$((px + 8 + 48 * ((n - 1) / 10))) $((py + (row < 5 ? 8 : 20) + 48 * row))"
}

# --- A GNOME compositor: mutter nested on the Xvfb screen, with its XWayland.

E2E_MUTTER_PID=""

# start_nested_mutter: after e2e_init, runs `mutter --nested --wayland` on the
# Xvfb screen in a D-Bus session of its own, with a 1024 x 768 monitor. When
# its Wayland socket and its XWayland answer, the environment is that of a
# GNOME Wayland session: WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland, DISPLAY
# and XAUTHORITY of the XWayland server, no QT_QPA_PLATFORM. The X helpers
# above then look at the XWayland server.
start_nested_mutter()
{
    command -v mutter >/dev/null && command -v Xwayland >/dev/null && command -v dbus-run-session >/dev/null ||
        fail "mutter, Xwayland or dbus-run-session is missing (run scripts/setup)"
    mkdir -p "$E2E_TMP/home"
    export HOME="$E2E_TMP/home"
    local socket="zawamori-e2e-wayland" log="$E2E_TMP/mutter.log"
    # mutter runs the session's D-Bus, its compositor and XWayland as one group.
    MUTTER_DEBUG_DUMMY_MODE_SPECS="${E2E_SCREEN_W}x${E2E_SCREEN_H}" setsid \
        dbus-run-session -- mutter --nested --wayland --wayland-display="$socket" >"$log" 2>&1 &
    E2E_MUTTER_PID=$!
    trap 'stop_nested_mutter; e2e_cleanup' EXIT

    local i display="" auth=""
    for ((i = 0; i < 600; i++)); do
        kill -0 "$E2E_MUTTER_PID" 2>/dev/null || fail "mutter ended before its XWayland was ready"
        display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
        auth=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
        if [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$display" ] && [ -n "$auth" ] &&
            DISPLAY=$display XAUTHORITY=$auth xdpyinfo >/dev/null 2>&1; then
            break
        fi
        display=""
        sleep 0.1
    done
    [ -n "$display" ] || fail "mutter's XWayland did not answer within 60 s"
    export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland DISPLAY=$display XAUTHORITY=$auth
    unset QT_QPA_PLATFORM
}

# stop_nested_mutter: ends mutter, then what is left of its group (XWayland,
# D-Bus). mutter alone first: only then does it remove the lock files of the
# X displays it made.
stop_nested_mutter()
{
    [ -n "$E2E_MUTTER_PID" ] || return 0
    local i mutter
    mutter=$(pgrep -g "$E2E_MUTTER_PID" -x mutter)
    [ -n "$mutter" ] && kill -TERM "$mutter" 2>/dev/null
    for ((i = 0; i < 100; i++)); do
        [ -n "$mutter" ] && kill -0 "$mutter" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL -- "-$E2E_MUTTER_PID" 2>/dev/null
    wait "$E2E_MUTTER_PID" 2>/dev/null
    E2E_MUTTER_PID=""
}
