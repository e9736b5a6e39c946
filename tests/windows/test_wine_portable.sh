#!/usr/bin/env bash
# The portable copy: the zip unpacked in a folder of the user's, run from
# another folder; it greets, says goodbye and ends with 0.
#
#   test_wine_portable.sh ZIP
source "$(dirname "$0")/wine_lib.sh"
zip=${1:-}
[ -f "$zip" ] || { echo "FAIL: usage: $0 ZIP" >&2; exit 1; }
wine_init

MASCOT=292x273
MAIN=378x187
unpacked="$WINE_C/users/$(id -un)/Desktop/portable"
mkdir -p "$unpacked" "$E2E_TMP/elsewhere"
unzip -q "$zip" -d "$unpacked" || fail "cannot unpack $zip"
exe=$(find "$unpacked" -name zawamori.exe)
[ -n "$exe" ] || fail "no zawamori.exe in $zip"

start_window_log
cd "$E2E_TMP/elsewhere" || fail "no folder to start from"
start_wine "$(winepath -w "$exe")"
main=$(wait_for_window --pid "$APP_PID" --size "$MAIN" --timeout 60 Zawamori) ||
    fail "the portable copy showed no main window; windows: $(describe_windows "$APP_PID")"
wait_for_window --pid "$APP_PID" --size "$MASCOT" '.*' >/dev/null || fail "the greeting did not show"
screenshot "$E2E_TMP/greeting.png"
keep_shot "$E2E_TMP/greeting.png" wine-greeting.png
wait_for_showings "$MASCOT" 1 30 || fail "the greeting did not close itself"
close_main "$APP_PID" "$main"
wait_for_exit "$APP_PID" 30
rc=$?
[ "$rc" -eq 0 ] || fail "the portable copy ended with $rc, expected 0"
exit 0
