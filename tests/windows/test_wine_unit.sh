#!/usr/bin/env bash
# A cross-built unit test program under Wine, in a prefix of its own, with
# the DLLs the Windows program ships.
#
#   test_wine_unit.sh TEST_EXE DLL_FOLDER [GTEST_ARGS...]
source "$(dirname "$0")/wine_lib.sh"
exe=${1:-}
dlls=${2:-}
[ -f "$exe" ] && [ -d "$dlls" ] || { echo "FAIL: usage: $0 TEST_EXE DLL_FOLDER" >&2; exit 1; }
shift 2
wine_init --no-screen
export WINEPATH
WINEPATH=$(winepath -w "$dlls")
cd "$E2E_TMP" || exit 1
wine "$exe" --gtest_brief=1 "$@"
