# shellcheck shell=bash
# The program itself: starting it, its end and exit code, the greeted main
# window, closing it as a user does.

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
    # The palette and the card stay up beside the main window.
    palettes=" $(find_windows --pid "$1" "^($E2E_PALETTE_TITLE|$E2E_CARD_TITLE)\$" | tr '\n' ' ') "
    for id in $(find_windows --pid "$1"); do
        [ "$id" = "$2" ] && continue
        [[ $palettes == *" $id "* ]] || echo "$id"
    done
}

_nothing_modal()
{
    [ -z "$(modal_windows "$1" "$2")" ]
}

# E2E_CLOSE_SECONDS: how long one close request may take to bring the
# farewell or end the program, from when the window had the keyboard. A
# request during a remark waits for its end, 2 s at most; the rest is room
# for a loaded two-core machine.
E2E_CLOSE_SECONDS=10

# close_main PID MAIN: closes the main window as the user does, with one
# Alt+F4 once no remark or message box is up, and fails, with what was on
# the screen before and after, unless the farewell shows or the program ends
# within E2E_CLOSE_SECONDS.
close_main()
{
    local pid=$1 main=$2 since before windows
    await 20 _nothing_modal "$pid" "$main" ||
        fail "still up 20 s later, blocking the close: $(describe_windows "$pid")"
    xdotool windowactivate --sync "$main" 2>/dev/null
    active_is "$main" 5 || fail "the main window did not get the keyboard for Alt+F4; active: $(xdotool getactivewindow 2>/dev/null)"
    since=$(date +%s%N)
    before=$(_mascot_showings)
    windows=$(describe_windows "$pid")
    xdotool key --clearmodifiers alt+F4
    farewell_within "$pid" "$before" "$since" ||
        fail "one Alt+F4 on the main window brought no farewell within $E2E_CLOSE_SECONDS s; on the screen then: $windows; now: $(describe_windows "$pid")"
}

# farewell_within PID SHOWINGS SINCE: true once farewell_or_ended, at most
# E2E_CLOSE_SECONDS after SINCE (as date +%s%N prints it).
farewell_within()
{
    local deadline=$(($3 + E2E_CLOSE_SECONDS * 1000000000))
    until farewell_or_ended "$1" "$2"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# farewell_or_ended PID SHOWINGS: the mascot has shown more than SHOWINGS
# times (without the window log: she is on the screen), or the program has
# ended.
farewell_or_ended()
{
    if [ -n "$E2E_WINDOW_LOG" ]; then
        [ "$(_mascot_showings)" -gt "$2" ] && return 0
    else
        [ -z "$(find_windows --pid "$1" --size 292x273)" ] || return 0
    fi
    ! is_running "$1"
}

# _mascot_showings: how often the mascot has shown since start_window_log
# (0 without it).
_mascot_showings()
{
    [ -n "$E2E_WINDOW_LOG" ] || { echo 0; return 0; }
    window_showings 292x273 | wc -l
}
