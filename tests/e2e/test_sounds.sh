#!/usr/bin/env bash
# The warning and error sounds, heard: the auntie refusing a ball plays the
# sound theme's "dialog-warning", a rule refusing a number "dialog-error",
# both into a private sound server whose null sink is recorded. Without a
# sound server the program stays silent and prints nothing; with one that
# takes the connection and never answers, the windows go on all the same.
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
command -v parec >/dev/null && command -v sox >/dev/null && command -v python3 >/dev/null ||
    fail "parec, sox or python3 is missing (run scripts/setup)"
# The first ball dropped is refused, the next ones are not.
export ZAWAMORI_SEED=961
# The sanitizer build lists the leak suppressions it used; a leak it still
# reports counts as printed.
export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"

MASCOT=292x273
PALETTE=250x497
MAIN=378x187

HEARD="$E2E_TMP/heard.raw" # what reached the null sink: mono, 16 bits, 44.1 kHz
RECORDER_PID=""
MUTE_PID=""
trap 'kill -KILL $RECORDER_PID $MUTE_PID 2>/dev/null; e2e_cleanup' EXIT

# heard_bytes: how much has been recorded so far; 0 when nothing records.
heard_bytes()
{
    if [ -n "$RECORDER_PID" ]; then stat -c %s "$HEARD"; else echo 0; fi
}

# peak_between FROM TO: the loudest sample recorded between those byte
# offsets, from 0 to 1.
peak_between()
{
    local from=$(($1 / 2)) to=$(($2 / 2))
    sox -t raw -r 44100 -e signed -b 16 -c 1 "$HEARD" -n trim "${from}s" "$((to - from))s" stat 2>&1 |
        awk '/^Maximum amplitude/ { print $3 }'
}

# loud_since OFFSET: a sound was recorded after byte OFFSET. The theme's
# sounds peak near 0.1; the null sink gives exact silence otherwise.
loud_since()
{
    awk -v peak="$(peak_between "$1" "$(heard_bytes)")" 'BEGIN { exit !(peak > 0.02) }'
}

# events_played: the event id of every sound played, in the order the sound
# server saw them arrive.
events_played()
{
    grep -o 'event\.id = "[^"]*"' "$E2E_TMP/pulse.log" | cut -d '"' -f 2 | paste -sd ' '
}

events_are()
{
    [ "$(events_played)" = "$1" ]
}

# run_refusals AFTER_GREETING AFTER_REFUSAL WITH_BOX: starts the program and,
# with the keyboard alone, has the auntie refuse ball 7 (F6, six Downs, the
# key 3), fixes it in slot 3 (the key 3 again) and has a rule refuse it in
# slot 2 (the key 2); Return closes the rule's box, Alt+F4 the program. Runs
# the three commands once the greeting has gone, once the refusal has shown
# and gone, and while the box is up; warned_at and erred_at are where the
# recording stood at the two keys.
run_refusals()
{
    start_window_log
    start_app
    main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) || fail "the main window did not appear"
    palette=$(wait_for_window --pid "$APP_PID" "$E2E_PALETTE_TITLE") || fail "no palette window '$E2E_PALETTE_NAME'"
    wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not show and close itself"
    xdotool windowactivate --sync "$main"
    active_is "$main" || fail "the main window is not active after the greeting"
    $1

    xdotool key F6
    active_is "$palette" || fail "F6 did not bring the keyboard to the palette"
    xdotool key Down Down Down Down Down Down
    warned_at=$(heard_bytes)
    xdotool key 3
    wait_for_showings "$MASCOT" 2 30 || fail "the auntie did not refuse ball 7, or her remark did not close"
    $2

    active_is "$palette" || fail "the palette lost the keyboard to the refusal"
    xdotool key 3
    erred_at=$(heard_bytes)
    xdotool key 2
    await 10 _box_up || fail "no box when a rule refused 7 in slot 2; on the screen: $(describe_windows "$APP_PID")"
    $3
    box=$(modal_windows "$APP_PID" "$main")
    active_is "$box" || fail "the rule's box does not have the keyboard"
    xdotool key Return
    wait_for_window_gone "$box" 10 || fail "Return did not close the rule's box"

    close_main "$APP_PID" "$main"
    wait_for_exit "$APP_PID" 30
    local code=$?
    [ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0"
    # The next run starts a window log of its own.
    kill -KILL "$E2E_XEV_PID" 2>/dev/null
    wait "$E2E_XEV_PID" 2>/dev/null
    E2E_XEV_PID=""
}

_box_up()
{
    [ -n "$(modal_windows "$APP_PID" "$main")" ]
}

# printed_nothing N: the Nth run of the program wrote nothing to its output.
printed_nothing()
{
    [ ! -s "$E2E_TMP/app$1.log" ] || fail "run $1 of the program printed: $(head -c 2000 "$E2E_TMP/app$1.log")"
}

# --- 1. A sound server with a null sink, recorded from before the start
start_sound_server info
parec --device=quiet.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
    >"$HEARD" 2>"$E2E_TMP/parec.log" &
RECORDER_PID=$!
await 10 test -s "$HEARD" || fail "nothing recorded from the null sink's monitor"

nothing_played()
{
    events_are "" || fail "sounds before any refusal: $(events_played)"
}
warning_heard()
{
    await 10 events_are "dialog-warning" || fail "the auntie's refusal played '$(events_played)', expected dialog-warning"
    await 10 loud_since "$warned_at" || fail "nothing heard after the refusal"
    warning_peak=$(peak_between "$warned_at" "$(heard_bytes)")
}
error_heard()
{
    await 10 events_are "dialog-warning dialog-error" ||
        fail "the rule's refusal played '$(events_played)', expected dialog-warning then dialog-error"
    await 10 loud_since "$erred_at" || fail "nothing heard after the rule's refusal"
    error_peak=$(peak_between "$erred_at" "$(heard_bytes)")
}
run_refusals nothing_played warning_heard error_heard
# What was heard came with the keys: before them the sink was silent.
silent_peak=$(peak_between 0 "$warned_at")
awk -v p="$silent_peak" 'BEGIN { exit !(p < 0.001) }' || fail "the recording was not silent before the refusal: peak $silent_peak"
events_are "dialog-warning dialog-error" || fail "more sounds after the box: $(events_played)"
printed_nothing 0
kill -KILL "$RECORDER_PID" 2>/dev/null
wait "$RECORDER_PID" 2>/dev/null
RECORDER_PID=""
stop_sound_server

# --- 2. No sound server at all
rm -rf "$XDG_RUNTIME_DIR/pulse"
run_refusals : : :
[ ! -e "$XDG_RUNTIME_DIR/pulse/native" ] || fail "a sound server was started"
printed_nothing 1

# --- 3. A sound server that takes the connection and never answers
mkdir -p -m 700 "$XDG_RUNTIME_DIR/pulse"
python3 -c '
import select, socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
log = open(sys.argv[2], "a", buffering=1)
clients = []
while True:
    ready, _, _ = select.select([server] + clients, [], [])
    for s in ready:
        if s is server:
            clients.append(server.accept()[0])
            log.write("open\n")
        elif not s.recv(4096):
            clients.remove(s)
            s.close()
            log.write("closed\n")
' "$XDG_RUNTIME_DIR/pulse/native" "$E2E_TMP/mute.events" &
MUTE_PID=$!
await 10 test -S "$XDG_RUNTIME_DIR/pulse/native" || fail "the mute server did not start"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
still_waiting()
{
    # The refusal came and went while its sound still waited for the server.
    grep -q open "$E2E_TMP/mute.events" && ! grep -q closed "$E2E_TMP/mute.events" ||
        fail "the refusal was not on the screen while its sound waited: $(paste -sd ' ' "$E2E_TMP/mute.events" 2>/dev/null)"
}
run_refusals : still_waiting :
printed_nothing 2

echo "ok: the refusal heard as dialog-warning (peak $warning_peak), the rule's as dialog-error (peak $error_peak), silence before them (peak $silent_peak); silent and quiet without a server; the windows went on past a server that never answered"
