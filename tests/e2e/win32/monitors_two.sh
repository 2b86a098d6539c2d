#!/usr/bin/env bash
# The saver under Wine on a screen of two RandR monitors (an Xvfb of
# 1824x768 of its own, which keeps them only with -noreset: 1024x768 at
# the origin and 800x600 to its right): its window lies over the primary
# monitor with the leaves on it, and all the rest of the screen is black,
# the second monitor and the strip below it where no monitor is. A move
# of the pointer over the rest ends it with 0, and so does a click of each
# button there, while the pointer resting there from the start does not.
#
# Wine's X11 driver reads the monitors from RandR's outputs and CRTCs,
# and Xvfb has one of each: by default Wine sees one monitor over the
# whole screen. RandR's monitors reach it through Xinerama, which it uses
# when told not to use RandR (UseXRandR=N under HKCU\Software\Wine\X11
# Driver): the test sets that for its run. A Wine that still sees one
# monitor skips the test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup

X11_DRIVER_KEY='HKCU\Software\Wine\X11 Driver'
PRIMARY="0 0 1024 768"
DESKTOP_COLOUR='#336699'

# Wine reads the display's monitors when its server starts: the setting
# counts once the server of an earlier run has gone.
use_xinerama() {
  wine reg add "$X11_DRIVER_KEY" /v UseXRandR /t REG_SZ /d "$1" /f >/dev/null
  wineserver -w
}
restore_randr() {
  e2e_cleanup
  wine reg delete "$X11_DRIVER_KEY" /v UseXRandR /f >/dev/null 2>&1 || true
  wineserver -w
}
trap restore_randr EXIT

# Prints how many pixels of PICTURE are not black outside "X Y W H".
non_black_outside() {
  local picture=$1 x y w h
  read -r x y w h <<<"$2"
  convert "$picture" -fill black -draw "rectangle $x,$y,$((x + w - 1)),$((y + h - 1))" \
    -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits up to SECONDS for the saver's window over the primary monitor.
wait_saver_on_primary() {
  local seconds=$1 window seen
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  while [ "$(date +%s%N)" -lt $deadline ]; do
    seen=""
    for window in $(e2e_saver_windows); do
      [ "$(e2e_window_geometry "$window")" != "$PRIMARY" ] || return 0
      seen="$seen $window at ($(e2e_window_geometry "$window"))"
    done
    ! e2e_saver_ended || e2e_fail "the saver ended with status $E2E_SAVER_STATUS"
    sleep 0.1
  done
  e2e_fail "no saver window over the primary monitor ($PRIMARY) within $seconds s; saw:${seen:- none}"
}

# Fails unless each of three screenshots shows leaves on black on the
# primary monitor and nothing but black elsewhere.
expect_leaves_only_on_primary() {
  local name=$1 shot outside
  for shot in 1 2 3; do
    e2e_screenshot "$name-$shot"
    outside=$(non_black_outside "$E2E_SCREENSHOT" "$PRIMARY")
    [ "$outside" = 0 ] || e2e_fail "$name-$shot: $outside pixels outside the primary monitor are not black"
    convert "$E2E_SCREENSHOT" -crop 1024x768+0+0 +repage "$ORVALIE_ARTIFACTS/$name-$shot-primary.png"
    leaves_expect_leaves_on_black "$ORVALIE_ARTIFACTS/$name-$shot-primary.png"
    sleep 0.3
  done
}

unset DISPLAY
xsession_start 1824x768 -noreset || e2e_fail "could not start an X display"
E2E_OWN_DISPLAY=1
xrandr --setmonitor LEFT 1024/270x768/200+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 800/210x600/160+1024+0 none >/dev/null
xsetroot -solid "$DESKTOP_COLOUR"
use_xinerama N
seen=$(wine "$ORVALIE_MONITORS_PROBE" | tr -d '\r')
e2e_note "Wine's monitors: $(paste -sd ',' <<<"$seen")"
if [ "$seen" != "$PRIMARY"$'\n'"1024 0 800 600" ]; then
  echo "SKIP: Wine does not see the two RandR monitors (it sees: $(paste -sd ',' <<<"$seen")); its X11" \
    "driver reads RandR's outputs and CRTCs, of which Xvfb has one, or with UseXRandR=N Xinerama's heads"
  exit 77
fi

# case name | where the pointer is at the start | what ends the saver
cases=(
  "move-over-second|512 384|mousemove 1400 300"
  "move-below-second|512 384|mousemove 1400 700"
  "left-click-on-second|1400 300|click 1"
  "middle-click-on-second|1400 300|click 2"
  "right-click-on-second|1400 300|click 3"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name start action <<<"$entry"
  e2e_note "case $name"
  # shellcheck disable=SC2086 # the point's two coordinates
  e2e_move_mouse $start
  e2e_start_saver /s
  wait_saver_on_primary 20
  sleep 1
  expect_leaves_only_on_primary "$name"
  ! e2e_wait_exit 1 || e2e_fail "$name: the saver ended by itself with status $E2E_SAVER_STATUS"
  # shellcheck disable=SC2086 # xdotool's command and its arguments
  xdotool $action
  e2e_wait_exit 2 || e2e_fail "$name: the saver did not end within 2 s of xdotool $action"
  [ "$E2E_SAVER_STATUS" = 0 ] || e2e_fail "$name: the saver ended with status $E2E_SAVER_STATUS, expected 0"
  e2e_wait_no_window 2 || e2e_fail "$name: a window of the saver (a cover?) is still shown after it ended"
done
echo "monitors: ${#cases[@]} cases passed"
