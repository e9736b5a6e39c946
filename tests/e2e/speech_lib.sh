# shellcheck shell=bash
# Helpers for end-to-end tests that listen through a screen reader as a user
# does: a private D-Bus session with the accessibility bus, a PulseAudio
# server whose null sink plays speech at the pace of a sound card, and Orca
# logging every message it hands to speech-dispatcher with the dispatcher's
# own BEGIN / END / CANCEL events. A message counts as heard when it ENDed.
# Source after lib.sh and call speech_init after e2e_init.
#
#   speech_init                           # buses, sound, speech, Orca; exports QT_ACCESSIBILITY
#   mark=$(speech_mark)                   # the log position before an action
#   press F6                              # xdotool key, logged: a cut it causes is the user's
#   type_keys '3 9'                       # xdotool type, logged the same way
#   heard_to_end_since "$mark" 'REGEX' 30 # waits until a matching message ENDed
#   speech_fate "$mark" 'REGEX'           # heard / cut / cancelled / pending / none
#   unwarranted_cancels 0                 # messages cut by anything but a key pressed
#   speech_transcript                     # every message: heard or cut, when, how long
#   must_hear "$mark" 'REGEX' 'what'      # gathers into UNHEARD what did not play to its end
#   quiet                                 # waits until nothing is left to be said
#   close_and_judge "$main"               # Alt+F4, exit 0, nothing unheard, the transcript
#
# Every helper is quiet on success; the EXIT trap stops all it started.

E2E_SPEECH_PIDS=()
E2E_SPEECH_LOG=""
E2E_SPEECHD_PID=""

speech_cleanup()
{
    local status=$? pid
    # What was said, kept on request, and shown when a test failed.
    if [ -n "$E2E_SPEECH_LOG" ] && [ -s "$E2E_SPEECH_LOG" ]; then
        [ -z "${E2E_SPEECH:-}" ] || cp "$E2E_SPEECH_LOG" "$E2E_SPEECH"
        if [ "$status" -ne 0 ]; then
            echo "--- what Orca said (seconds from its start; heard = played to its end)" >&2
            speech_transcript >&2
        fi
    fi
    # The program first, while the buses it talks to are still there.
    for pid in "${E2E_APP_PIDS[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # Gently next: the bus launcher takes its own bus down when it ends; the
    # sound server goes last, with the screen.
    for pid in "${E2E_SPEECH_PIDS[@]}" $E2E_SPEECHD_PID; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_SPEECH_PIDS[@]}" $E2E_SPEECHD_PID; do
        wait_for_exit "$pid" 5 || true
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    e2e_cleanup
}

# speech_init: needs e2e_init first.
speech_init()
{
    local tool
    for tool in orca speech-dispatcher espeak-ng pulseaudio pactl; do
        command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup)"
    done
    speech_start_buses

    # Everything the screen reader, its speech and the sound server read or
    # write stays in the test's own home and runtime folder.
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

    # Speech lasts as long as it would on a sound card.
    start_sound_server

    mkdir -p "$E2E_TMP/speechd-log"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "pulse"
LogLevel 3
LogDir "$E2E_TMP/speechd-log"
DefaultModule espeak-ng
DefaultLanguage "ja"
EOF

    # speech-dispatcher of our own, so we know its pid; Orca finds it by the
    # runtime folder's socket.
    mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"
    speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -c unix_socket \
        -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$E2E_TMP/speechd.log" 2>&1 &
    E2E_SPEECHD_PID=$!
    disown "$!"
    await 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        fail "speech-dispatcher did not start"

    E2E_SPEECH_LOG="$E2E_TMP/orca-speech.txt"
    : >"$E2E_SPEECH_LOG"
    /usr/bin/python3 "$E2E_LIB_DIR/orca_for_test.py" "$E2E_SPEECH_LOG" >"$E2E_TMP/orca.log" 2>&1 &
    E2E_SPEECH_PIDS=("$!" "${E2E_SPEECH_PIDS[@]}")
    disown "$!"
    # Orca greets with its own welcome; once that has played, speech works
    # end to end, and nothing of Orca's start is left to cut a message.
    await 60 grep -q ' END ' "$E2E_SPEECH_LOG" || fail "Orca spoke nothing to its end within 60 s"
    await 60 speech_idle || fail "Orca's welcome did not end within 60 s"
}

# speech_start_buses: a private D-Bus session and accessibility bus, and the
# program told to use them; without a screen reader, for comparisons.
speech_start_buses()
{
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (run scripts/setup)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi-bus-launcher is missing (run scripts/setup)"
    trap speech_cleanup EXIT
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

    local address
    address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$E2E_TMP/dbus.pid") ||
        fail "no private D-Bus session"
    export DBUS_SESSION_BUS_ADDRESS=$address
    E2E_SPEECH_PIDS+=("$(cat "$E2E_TMP/dbus.pid")")

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_SPEECH_PIDS=("$!" "${E2E_SPEECH_PIDS[@]}")
    disown "$!" # ended by speech_cleanup, without the shell reporting it
    await 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# speech_mark: the log position now, for the helpers that look "since".
speech_mark()
{
    wc -l <"$E2E_SPEECH_LOG"
}

# press KEYS...: presses keys as the user does, noted in the speech log so a
# message cut by them counts as the user's doing.
press()
{
    printf '%s KEY %s\n' "$(date +%s.%3N)" "$*" >>"$E2E_SPEECH_LOG"
    xdotool key "$@"
}

# type_keys TEXT: types TEXT as the user does, a key at a time, each noted
# in the speech log as press notes its keys.
type_keys()
{
    local text=$* i
    for ((i = 0; i < ${#text}; i++)); do
        printf '%s KEY type %s\n' "$(date +%s.%3N)" "${text:i:1}" >>"$E2E_SPEECH_LOG"
        xdotool type -- "${text:i:1}"
        sleep 0.15
    done
}

# speech_table MARK: one line per message sent after MARK, in order:
# "ID FATE SENT_AT SOUNDED_SECONDS TEXT" (FATE: heard, cut, cancelled, pending).
speech_table()
{
    tail -n +$(($1 + 1)) "$E2E_SPEECH_LOG" | awk '
        $2 == "SEND" { n++; order[n] = $3; sent[$3] = $1; t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ ?/, "", t); text[$3] = t }
        $2 == "BEGIN" { begun[$3] = $1 }
        $2 == "END" || $2 == "CANCEL" { ended[$3] = $1; how[$3] = $2 }
        END {
            for (i = 1; i <= n; i++) {
                id = order[i]
                fate = "pending"
                if (how[id] == "END") fate = "heard"
                else if (how[id] == "CANCEL") fate = (id in begun) ? "cut" : "cancelled"
                secs = (id in begun) ? ((id in ended) ? ended[id] - begun[id] : -1) : 0
                printf "%s %s %s %.1f %s\n", id, fate, sent[id], secs, text[id]
            }
        }'
}

# speech_fate MARK REGEX: the fate of the first message after MARK whose text
# matches the extended REGEX, or "none".
speech_fate()
{
    local fate
    fate=$(speech_table "$1" | SPEECH_RE=$2 awk '{ t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ ?/, "", t) } t ~ ENVIRON["SPEECH_RE"] { print $2; exit }')
    echo "${fate:-none}"
}

# heard_to_end_since MARK REGEX [TIMEOUT_SECONDS]: waits until a message after
# MARK matching REGEX has played to its end; false at once if it was cut or
# cancelled, or after the timeout.
heard_to_end_since()
{
    local mark=$1 pattern=$2 timeout=${3:-30} deadline fate
    deadline=$(($(date +%s) + timeout))
    while :; do
        fate=$(speech_fate "$mark" "$pattern")
        case $fate in
        heard) return 0 ;;
        cut | cancelled) return 1 ;;
        esac
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# spoken_since MARK: the texts of the messages sent after MARK, one a line.
spoken_since()
{
    speech_table "$1" | sed -E 's/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ ?//'
}

# speech_idle: true when every message sent has ended one way or the other.
speech_idle()
{
    ! speech_table 0 | grep -q '^[^ ]* pending '
}

# speech_settled: idle, and nothing new for a second: what the last key or
# window change makes Orca say has been said, not merely not yet sent.
speech_settled()
{
    speech_idle || return 1
    local last
    last=$(tail -n 1 "$E2E_SPEECH_LOG" | cut -d ' ' -f 1)
    awk -v last="$last" -v now="$(date +%s.%3N)" 'BEGIN { exit !(now - last >= 1.0) }'
}

# unwarranted_cancels MARK: the messages after MARK that were cut or
# cancelled by what the program did on its own: not by Orca stopping speech
# for a key (only the test types), nor with a key pressed between their
# sending and their end, nor when they answered a key pressed at most 1.5 s
# before and were cut by what that key went on to do (a message box closing
# moves the focus through the window manager). Orca's echo of a key (its
# text ends in a space) may be cut by what that same key does. What must be
# heard is asserted one by one besides.
unwarranted_cancels()
{
    tail -n +$(($1 + 1)) "$E2E_SPEECH_LOG" | awk '
        $2 == "KEY" { keys[++k] = $1 }
        $2 == "STOP" { byKey = ($3 ~ /_processKeyboardEvent/) }
        $2 == "SEND" { n++; order[n] = $3; sent[$3] = $1; t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ ?/, "", t); text[$3] = t }
        $2 == "CANCEL" { cancelled[$3] = $1; stoppedByKey[$3] = byKey }
        END {
            for (i = 1; i <= n; i++) {
                id = order[i]
                if (!(id in cancelled)) continue
                warranted = stoppedByKey[id]
                echo = text[id] ~ / $/
                for (j = 1; j <= k; j++) {
                    if (keys[j] >= sent[id] - 1.5 && keys[j] <= cancelled[id]) warranted = 1
                    if (echo && keys[j] <= sent[id] && cancelled[id] - keys[j] <= 3) warranted = 1
                }
                if (!warranted) printf "%s (%.1f s after it was sent)\n", text[id], cancelled[id] - sent[id]
            }
        }'
}

# speech_transcript: the whole session, times from its first line: each
# message with its fate and how long it sounded, the keys pressed, and each
# time Orca stopped speech.
speech_transcript()
{
    local table
    table=$(speech_table 0)
    SPEECH_TABLE=$table awk '
        BEGIN {
            m = split(ENVIRON["SPEECH_TABLE"], rows, "\n")
            for (i = 1; i <= m; i++) {
                split(rows[i], f, " ")
                fate[f[1]] = f[2]; secs[f[1]] = f[4]
            }
        }
        NR == 1 { t0 = $1 }
        $2 == "SEND" {
            text = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ ?/, "", text)
            how = fate[$3]
            if (how == "heard" || how == "cut") how = how " after " secs[$3] " s"
            printf "%7.1f  %-22s %s\n", $1 - t0, how, text
        }
        $2 == "KEY" { keys = $0; sub(/^[^ ]+ [^ ]+ /, "", keys); printf "%7.1f  key %s\n", $1 - t0, keys }
        $2 == "STOP" { printf "%7.1f  (speech stopped by %s)\n", $1 - t0, $3 }
    ' "$E2E_SPEECH_LOG"
}

# What was not heard is gathered, not fatal at once: close_and_judge then
# tells every moment a user missed, with the whole session's speech.
UNHEARD=()

# must_hear MARK REGEX WHAT [SECONDS]: a message after MARK matching REGEX
# plays to its end (within 60 s unless given; espeak-ng spells out every
# kanji, so messages are long).
must_hear()
{
    heard_to_end_since "$1" "$2" "${4:-60}" && return 0
    UNHEARD+=("$3: $(speech_fate "$1" "$2")")
    return 1
}

# quiet: nothing is left to be said, so the next key cuts nothing unheard.
quiet()
{
    await 90 speech_settled || UNHEARD+=("speech did not fall silent: $(spoken_since 0 | tail -n 1)")
}

# close_and_judge MAIN: nothing was cut but by a key; Alt+F4 on the main
# window ends the program with 0; every moment gathered in UNHEARD fails the
# test; then the whole session's speech.
close_and_judge()
{
    local cut code
    cut=$(unwarranted_cancels 0)
    [ -z "$cut" ] || UNHEARD+=("cut off with no key pressed: $(echo "$cut" | tr '\n' '|')")
    xdotool windowactivate --sync "$1" 2>/dev/null
    press --clearmodifiers alt+F4
    wait_for_exit "$APP_PID" 15
    code=$?
    [ "$code" -eq 0 ] || fail "closing the main window ended with $code, expected 0"
    if [ "${#UNHEARD[@]}" -gt 0 ]; then
        printf 'not heard: %s\n' "${UNHEARD[@]}" >&2
        fail "${#UNHEARD[@]} moments were not heard to their end"
    fi
    echo "--- what Orca said (seconds from Orca's start; heard = played to its end)"
    speech_transcript
}
