# shellcheck shell=bash
# Windows on the X screen and waiting for them: await, finding windows and
# their geometry, the keyboard's window, and the log of every window mapped.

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
