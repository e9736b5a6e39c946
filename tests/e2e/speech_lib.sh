# shellcheck shell=bash
# Helpers for end-to-end tests that listen through a screen reader: a private
# D-Bus session with the accessibility bus, speech-dispatcher talking into an
# ALSA null device, and Orca writing every utterance to its debug log.
# Source after lib.sh and call speech_init after e2e_init.
#
#   speech_init                       # HOME, buses, speech, Orca; exports QT_ACCESSIBILITY
#   mark=$(speech_mark)               # the log position before an action
#   heard_since "$mark" 'REGEX' 20    # waits until an utterance matches
#
# Every helper is quiet on success; the EXIT trap stops all it started.

E2E_SPEECH_PIDS=()
E2E_SPEECH_LOG=""
E2E_SPEECHD_PID=""

speech_cleanup()
{
    local pid
    # The program first, while the buses it talks to are still there.
    for pid in "${E2E_APP_PIDS[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # Gently next: the bus launcher takes its own bus down when it ends.
    for pid in "${E2E_SPEECH_PIDS[@]}" $E2E_SPEECHD_PID; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_SPEECH_PIDS[@]}" $E2E_SPEECHD_PID; do
        for _ in $(seq 1 100); do is_running "$pid" || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    e2e_cleanup
}

# speech_init: needs e2e_init first.
speech_init()
{
    local tool
    for tool in dbus-daemon orca speech-dispatcher espeak-ng; do
        command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup)"
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi-bus-launcher is missing (run scripts/setup)"
    trap speech_cleanup EXIT

    # Everything the screen reader and its speech read or write stays here.
    export HOME="$E2E_TMP/home"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    # No sound server here: speech goes to a device that swallows it, or
    # speech-dispatcher's output fails and Orca stalls after a few utterances.
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    mkdir -p "$E2E_TMP/speechd-log"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
LogLevel 3
LogDir "$E2E_TMP/speechd-log"
DefaultModule espeak-ng
DefaultLanguage "ja"
EOF

    local address
    address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$E2E_TMP/dbus.pid") ||
        fail "no private D-Bus session"
    export DBUS_SESSION_BUS_ADDRESS=$address
    E2E_SPEECH_PIDS+=("$(cat "$E2E_TMP/dbus.pid")")

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    E2E_SPEECH_PIDS=("$!" "${E2E_SPEECH_PIDS[@]}")
    disown "$!" # ended by speech_cleanup, without the shell reporting it
    local i
    for ((i = 0; i < 200; i++)); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.05
    done
    [ "$i" -lt 200 ] || fail "the accessibility bus did not start"

    # speech-dispatcher of our own, so we know its pid; Orca finds it by the
    # runtime folder's socket.
    mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"
    speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -c unix_socket \
        -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$E2E_TMP/speechd.log" 2>&1 &
    E2E_SPEECHD_PID=$!
    disown "$!"
    for ((i = 0; i < 200; i++)); do
        [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
        sleep 0.05
    done
    [ "$i" -lt 200 ] || fail "speech-dispatcher did not start"

    E2E_SPEECH_LOG="$E2E_TMP/orca-speech.txt"
    /usr/bin/python3 "$E2E_LIB_DIR/orca_for_test.py" "$E2E_SPEECH_LOG" >"$E2E_TMP/orca.log" 2>&1 &
    E2E_SPEECH_PIDS=("$!" "${E2E_SPEECH_PIDS[@]}")
    disown "$!"
    for ((i = 0; i < 600; i++)); do
        grep -q "SPEECH OUTPUT" "$E2E_SPEECH_LOG" 2>/dev/null && break
        sleep 0.05
    done
    [ "$i" -lt 600 ] || fail "Orca did not start within 30 s"

    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# speech_mark: the number of utterances so far, for heard_since.
speech_mark()
{
    grep -c "SPEECH OUTPUT: '" "$E2E_SPEECH_LOG" 2>/dev/null || true
}

# spoken_since MARK: the utterances after MARK, one a line, without quotes.
spoken_since()
{
    grep "SPEECH OUTPUT: '" "$E2E_SPEECH_LOG" 2>/dev/null | tail -n +$(($1 + 1)) |
        sed -E "s/.*SPEECH OUTPUT: '//; s/' ?(\{[^']*'established.*| voice=.*)?\$//"
}

# heard_since MARK REGEX [TIMEOUT_SECONDS]: waits until an utterance after MARK
# matches the extended REGEX.
heard_since()
{
    local mark=$1 pattern=$2 timeout=${3:-20} deadline
    deadline=$(($(date +%s%N) + timeout * 1000000000))
    until spoken_since "$mark" | grep -Eq -- "$pattern"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# all_spoken: every utterance so far, for failure messages and reports.
all_spoken()
{
    spoken_since 0
}
