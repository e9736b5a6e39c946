# shellcheck shell=bash
# The test's surroundings: its own home, XDG and runtime folders, locale and
# seed, the Xvfb screen with openbox, the clean-up on exit and fail; a sound
# server and a nested GNOME compositor for the tests that want them.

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
    # shellcheck source=../shared.sh.in
    source "$shared"
    # The palette's title, with the program's name after it as the toolkit
    # adds it on each system.
    E2E_PALETTE_TITLE="$E2E_PALETTE_NAME(( -| —) Zawamori)?"
    E2E_CARD_TITLE="申込カード(( -| —) Zawamori)?"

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

# --- A GNOME compositor: mutter nested on the Xvfb screen, with its XWayland.

E2E_MUTTER_PID=""

# start_nested_mutter: after e2e_init, runs `mutter --nested --wayland` on the
# Xvfb screen in a D-Bus session of its own, with a 1024 x 768 monitor. When
# its Wayland socket and its XWayland answer, the environment is that of a
# GNOME Wayland session: WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland, DISPLAY
# and XAUTHORITY of the XWayland server, no QT_QPA_PLATFORM. The X helpers
# then look at the XWayland server.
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
