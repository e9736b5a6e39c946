#!/usr/bin/env bash
# The Windows program as a Windows user gets it, under Wine: a silent install;
# the installed program greets, fixes a ball by F6, arrows and a digit, draws
# from the keyboard, refuses a second copy and any start while another
# process holds its mutex, loads a picture set from %APPDATA%, says goodbye
# and ends with 0; the installer and the uninstaller leave a running copy
# alone; a second install goes to the first one's folder unless given
# another, and then the first copy goes; the silent uninstall leaves nothing of it, and the user's
# pictures.
#
#   test_wine_installed.sh SETUP_EXE MUTEX_HOLDER_EXE
source "$(dirname "$0")/wine_lib.sh"
setup=${1:-}
holder=${2:-}
[ -f "$setup" ] && [ -f "$holder" ] || { echo "FAIL: usage: $0 SETUP_EXE MUTEX_HOLDER_EXE" >&2; exit 1; }
wine_init
export ZAWAMORI_SEED=1 # no drop refused

MASCOT=292x273
PALETTE=250x497
MAIN=378x187
installed="$WINE_C/Program Files/Zawamori"
program_dir='C:\Program Files\Zawamori'
program="$program_dir\\zawamori.exe"
shortcut="$WINE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Zawamori.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zawamori'
load_ball_tiles

# started_and_greeted: starts the installed program; MAIN_ID and APP_PID
# once its main window is up and the greeting has come and gone.
started_and_greeted()
{
    local greetings
    greetings=$(window_showings "$MASCOT" | wc -l)
    start_wine "$program"
    MAIN_ID=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) ||
        fail "the installed program showed no main window; windows: $(describe_windows "$APP_PID")"
    wait_for_window --pid "$APP_PID" --size "$PALETTE" '.*' >/dev/null || fail "no palette window of $PALETTE"
    wait_for_showings "$MASCOT" $((greetings + 1)) 30 || fail "the greeting did not show and close itself"
    xdotool windowactivate --sync "$MAIN_ID" 2>/dev/null
    active_is "$MAIN_ID" 5 || fail "the main window did not get the keyboard after the greeting"
}

# closed_with_farewell: Alt+F4 on the main window, the farewell, exit code 0.
closed_with_farewell()
{
    close_main "$APP_PID" "$MAIN_ID"
    wait_for_exit "$APP_PID" 30
    local rc=$?
    [ "$rc" -eq 0 ] || fail "closing the main window ended the program with $rc, expected 0"
}

# --- a silent install, per machine
wine "$setup" /S >"$E2E_TMP/setup.log" 2>&1 || fail "setup.exe /S failed"
[ -f "$installed/zawamori.exe" ] && [ -f "$installed/uninstall.exe" ] || fail "nothing installed in $installed"
[ -f "$shortcut" ] || fail "no Start-menu shortcut Zawamori"
entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
for value in 'DisplayName +REG_SZ +Zawamori$' 'DisplayVersion +REG_SZ +[0-9.]+$' 'Publisher +REG_SZ' \
    'DisplayIcon +REG_SZ +"C:\\Program Files\\Zawamori\\zawamori.exe",0' \
    'QuietUninstallString +REG_SZ +"C:\\Program Files\\Zawamori\\uninstall.exe" /S'; do
    grep -Eq "^ +$value" <<<"$entry" || fail "the uninstall entry lacks '$value': $entry"
done

# --- the installed program: greeting, a fix from the keyboard, a draw that keeps it
start_window_log
started_and_greeted
first=$APP_PID
screenshot "$E2E_TMP/greeted.png"
keep_shot "$E2E_TMP/greeted.png" wine-started.png
eval "$(window_geometry "$MAIN_ID")"
xdotool key F6
# The palette itself shows whether it has the keyboard: Wine hands the
# keyboard over inside the program, and the X focus stays on the main window.
shot_until "$E2E_TMP/f6.png" 10 ring_is 1 focused ||
    fail "F6 did not bring the keyboard to the palette: ball 1 shows $(ring_of "$E2E_TMP/f6.png" 1)"
xdotool key Down Down Down Down Down Down 3
shot_until "$E2E_TMP/fixed.png" 10 slot_shows 3 7 ||
    fail "slot 3 shows $(slot_ball "$E2E_TMP/fixed.png" 3) after F6, six Downs and 3, expected 7"
keep_shot "$E2E_TMP/fixed.png" wine-fixed.png
[ "$(ring_of "$E2E_TMP/fixed.png" 7)" = focused ] || fail "the keyboard left ball 7 with the key 3"
xdotool key F6
shot_until "$E2E_TMP/back.png" 10 ring_is 7 none ||
    fail "F6 did not take the keyboard back from the palette: ball 7 shows $(ring_of "$E2E_TMP/back.png" 7)"
showings=$(window_showings "$MASCOT" | wc -l)
xdotool key Tab Tab Tab Tab Tab space # from the reset button round to 当てるでぇー
wait_for_showings "$MASCOT" $((showings + 2)) 30 || fail "the draw did not run from the keyboard"
shot_until "$E2E_TMP/drawn.png" 10 slots_drawn || fail "no pick in the slots after the draw: $(slot_balls "$E2E_TMP/drawn.png")"
keep_shot "$E2E_TMP/drawn.png" wine-drawn.png
[ "$(slot_ball "$E2E_TMP/drawn.png" 3)" = 7 ] || fail "the draw did not keep 7 in slot 3: $(slot_balls "$E2E_TMP/drawn.png")"

# run_as_typed LINE: runs a Windows command line exactly as typed, which
# the installer's /D= and the uninstaller's _?= need (they must stand
# unquoted at its end, spaces and all); the exit code is the program's.
run_as_typed()
{
    # Through the environment, which Wine hands on in Unicode; the batch
    # file itself stays ASCII.
    printf '%%RUN_LINE%%\r\nexit /b %%errorlevel%%\r\n' >"$WINE_C/run-as-typed.bat"
    RUN_LINE=$1 wine cmd /c 'C:\run-as-typed.bat' >>"$E2E_TMP/run-as-typed.log" 2>&1
}
setup_w=$(winepath -w "$setup")

# --- a second copy: the system box, exit 1; the first runs on
start_wine "$program"
refused_with_box "$APP_PID" "the second copy" wine-second-copy.png
is_running "$first" || fail "the first copy ended when the second was refused"

# --- while it runs, the installer and the uninstaller change nothing
# A rewritten file gets a new inode change time, whatever time it is given.
written_at()
{
    stat -c %Z "$installed/zawamori.exe" "$installed/Qt6Core.dll" "$installed/uninstall.exe"
}
before=$(written_at)
wine "$setup" /S >"$E2E_TMP/setup-running.log" 2>&1
rc=$?
[ "$rc" -eq 2 ] || fail "setup.exe /S over a running copy ended with $rc, expected 2"
# In place (_?=), the uninstaller's own exit code comes back.
run_as_typed "\"$program_dir\\uninstall.exe\" /S _?=$program_dir"
rc=$?
[ "$rc" -eq 2 ] || fail "uninstall.exe /S with a running copy ended with $rc, expected 2"
# By hand: a box in Japanese; Cancel gives up with the same code.
start_wine "$setup"
setup_pid=$APP_PID
box=$(wait_for_window --pid "$setup_pid" --timeout 60 '.*') || fail "the installer showed no box over a running copy"
sleep 1
screenshot "$E2E_TMP/setup-running.png"
keep_shot "$E2E_TMP/setup-running.png" wine-setup-running.png
xdotool windowactivate --sync "$box" 2>/dev/null
active_is "$box" 5 || fail "the installer's box did not get the keyboard"
xdotool key --clearmodifiers Escape
wait_for_exit "$setup_pid" 30
rc=$?
[ "$rc" -eq 2 ] || fail "the installer cancelled over a running copy ended with $rc, expected 2"
# As a user starts it: the first process hands over to a copy of itself.
wine "$installed/uninstall.exe" /S >>"$E2E_TMP/uninstall-running.log" 2>&1
sleep 5
[ "$(written_at)" = "$before" ] || fail "files were rewritten under the running copy"
[ -f "$installed/zawamori.exe" ] && [ -f "$shortcut" ] && wine reg query "$uninstall_key" >/dev/null 2>&1 ||
    fail "the uninstaller removed something while the program ran"
is_running "$first" || fail "the running copy ended during the installer's tries"
APP_PID=$first
closed_with_farewell

# --- another process holds the mutex: no start
ready="$E2E_TMP/holder-ready" release="$E2E_TMP/holder-release"
start_wine "$holder" "$(winepath -w "$ready")" "$(winepath -w "$release")"
holder_pid=$APP_PID
await 30 test -e "$ready" || fail "the mutex holder did not take the mutex"
start_wine "$program"
refused_with_box "$APP_PID" "a start while another process holds kelvatZawamori" wine-mutex-held.png
touch "$release"
wait_for_exit "$holder_pid" 30
rc=$?
[ "$rc" -eq 0 ] || fail "the mutex holder ended with $rc"

# --- a picture set from %APPDATA%\Zawamori\picture, the user's own folder
pictures="$WINE_APPDATA/Zawamori/picture"
mkdir -p "$pictures"
colour_of()
{
    echo "$((20 + $1 * 5)),$((250 - $1 * 4)),$((90 + ($1 % 7) * 20))"
}
for ((i = 0; i <= 43; i++)); do
    printf -v name '%02d.bmp' "$i"
    convert -size 38x38 "xc:rgb($(colour_of "$i"))" -type TrueColor "BMP3:$pictures/$name" || fail "cannot write $name"
done
slot1_shows_new_blank()
{
    [ "$(pixel $((X + SLOT_LEFTS[0] + 19)) $((Y + SLOT_TOP + 19)) "$1")" = "$(colour_of 0)" ]
}
started_and_greeted
eval "$(window_geometry "$MAIN_ID")"
load_number_set "$MAIN_ID"
shot_until "$E2E_TMP/pictures.png" 30 slot1_shows_new_blank ||
    fail "slot 1 does not show the picture set's 00.bmp ($(colour_of 0)): $(pixel $((X + SLOT_LEFTS[0] + 19)) $((Y + SLOT_TOP + 19)) "$E2E_TMP/pictures.png")"
keep_shot "$E2E_TMP/pictures.png" wine-pictures.png
closed_with_farewell

# --- another folder given: the copy in the first one goes; later installs
# go to the remembered folder; a name with spaces and Japanese characters
other='C:\Program Files\ざわもり 2'
other_unix=$(winepath -u "$other")
run_as_typed "\"$setup_w\" /S /D=$other" || fail "setup.exe /S /D=$other failed"
[ -f "$other_unix/zawamori.exe" ] || fail "nothing installed in $other: $(ls "$WINE_C/Program Files")"
[ ! -e "$installed" ] || fail "the first copy was left: $(find "$installed" | head -n 5)"
[ -f "$shortcut" ] || fail "no shortcut after the install into $other"
first_written=$(stat -c %Z "$other_unix/zawamori.exe")
sleep 1
wine "$setup" /S >"$E2E_TMP/setup-again.log" 2>&1 || fail "setup.exe /S again failed"
[ ! -e "$installed" ] && [ "$(stat -c %Z "$other_unix/zawamori.exe")" != "$first_written" ] ||
    fail "a second install did not go to the remembered folder $other"
run_as_typed "\"$setup_w\" /S /D=$program_dir" || fail "setup.exe /S back failed"
[ -f "$installed/zawamori.exe" ] && [ ! -e "$other_unix" ] || fail "moving back left $other or filled nothing"

# --- a silent uninstall: everything it installed goes, the user's pictures stay
wine "$installed/uninstall.exe" /S >"$E2E_TMP/uninstall.log" 2>&1 || fail "uninstall.exe /S failed"
# The uninstaller goes on in a copy of itself after the first process ends.
uninstalled()
{
    [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && ! wine reg query "$uninstall_key" >/dev/null 2>&1
}
await 60 uninstalled || fail "left after the uninstall: $(find "$installed" "$shortcut" 2>/dev/null | head -n 5)"
[ "$(find "$pictures" -name '*.bmp' | wc -l)" -eq 44 ] || fail "the uninstall touched the user's pictures"
exit 0
