#!/usr/bin/env bash
# Builds the 32-bit saver and runs it under Wine:  scripts/run.sh [ARGUMENTS...]
# (the arguments go to Orvalie.scr: none or /s for the saver, /c for the
# settings). With a display it just runs there. Without one it runs inside
# a private Xvfb, saves a screenshot, ends the saver with a mouse movement
# (the dialog with Escape) and prints where the screenshot is.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target Orvalie

saver=build/win32/app/Orvalie.scr
[ -f "$saver" ] || saver=$(find build/win32 -name Orvalie.scr -type f | head -n 1)
if [ -z "$saver" ] || [ ! -f "$saver" ]; then
  echo "run: the build made no Orvalie.scr" >&2
  exit 1
fi
saver=$root/$saver

# A prefix of its own, apart from the one the tests make afresh.
prefix=$root/build/win32/wineprefix-run
if [ ! -f "$prefix/system.reg" ]; then
  echo "run: making the Wine prefix $prefix (once)"
  scripts/wine-prefix create "$prefix" >/dev/null
fi

if [ -n "${DISPLAY:-}" ]; then
  exec scripts/wine-run "$prefix" "$saver" "$@"
fi

# No display: show it on a private one and take a picture.
export ORVALIE_SCR=$saver
export ORVALIE_WINEPREFIX=$prefix
export ORVALIE_ARTIFACTS=$root/build/win32/run
export E2E_KEEP_SETTINGS=1
# shellcheck source=../tests/harness/wine.bash
source tests/harness/wine.bash
e2e_setup
e2e_start_saver "$@"
if [ "$*" = /c ] || [ "$*" = -c ]; then
  e2e_wait_window 30
  sleep 1 # let Wine paint the controls
  e2e_screenshot orvalie-settings
  xdotool key Escape
  what="settings dialog"
else
  e2e_wait_fullscreen_window 30
  sleep 2 # let a few frames draw
  e2e_screenshot orvalie
  e2e_move_mouse
  what=saver
fi
e2e_expect_exit 0 10
echo "run: the $what ran on a private display and ended with status 0"
echo "run: screenshot: $E2E_SCREENSHOT"
