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
# The helpers by concern; they call one another, so tests source this file:
#   lib/session.sh  the sealed environment, Xvfb and openbox, fail and clean-up
#   lib/windows.sh  finding windows, waiting for them, the window log
#   lib/screen.sh   screenshots, pixels, the slots, the palette, the draw button
#   lib/app.sh      starting the program, its exit, closing it as a user does
# shellcheck source=lib/session.sh
source "$E2E_LIB_DIR/lib/session.sh"
# shellcheck source=lib/windows.sh
source "$E2E_LIB_DIR/lib/windows.sh"
# shellcheck source=lib/screen.sh
source "$E2E_LIB_DIR/lib/screen.sh"
# shellcheck source=lib/app.sh
source "$E2E_LIB_DIR/lib/app.sh"
