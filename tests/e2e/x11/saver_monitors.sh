#!/usr/bin/env bash
# The native saver on a screen of several RandR monitors (set with xrandr
# --setmonitor on an Xvfb of 1824x768 of its own, which keeps them only
# with -noreset): its window lies over the primary monitor (RandR's
# primary, else the one at the origin) with the leaves centred on it, and
# all the rest of the screen is black: the other monitor and the strip
# below the 600-pixel one, where no monitor is, show nothing of the
# desktop. A monitor set, deleted or made primary and a size change of
# the screen while it runs move the window over the new primary, the
# leaves centred there. A pointer motion over another monitor ends it
# with 0. A window that maps itself over another monitor while it runs
# is covered again at once. A pointer that another client held when the
# saver started and let go of after the saver's processor cut-off (no
# frame since) still ends it from another monitor: the black covers hear
# it themselves. With --root (a host's mode) it draws over the whole
# screen as before, with no covers.
set -euo pipefail
# shellcheck source=../../harness/embedded.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
unset XSCREENSAVER_WINDOW
e2e_setup
trap embedded_cleanup EXIT
unset DISPLAY
LEAVES_LEAST_COLOURS=3
DESKTOP_COLOUR='#336699'

# The layouts of the cases, by name: "none" keeps Xvfb's one monitor.
lay_monitors() {
  case $1 in
    none) ;;
    left-right)
      xrandr --setmonitor LEFT 1024/270x768/200+0+0 screen
      xrandr --setmonitor RIGHT 800/210x600/160+1024+0 none
      ;;
    right-primary)
      xrandr --setmonitor LEFT 1024/270x768/200+0+0 screen
      xrandr --setmonitor '*RIGHT' 800/210x600/160+1024+0 none
      ;;
    make-right-primary)
      xrandr --delmonitor RIGHT
      xrandr --setmonitor '*RIGHT' 800/210x600/160+1024+0 none
      ;;
    shrink-screen)
      xrandr --newmode 1280x720 0 1280 1280 1280 1280 720 720 720 720
      xrandr --addmode screen 1280x720
      xrandr --output screen --mode 1280x720
      ;;
    *) e2e_fail "no layout $1" ;;
  esac >/dev/null
}

# Prints the id of the saver's mapped window at "X Y W H", waiting up to
# SECONDS; fails naming what it saw.
wait_saver_at() {
  local place=$1 seconds=$2 window seen
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  while [ "$(date +%s%N)" -lt $deadline ]; do
    seen=""
    for window in $(e2e_saver_windows); do
      xprop -id "$window" WM_NAME | grep -q '"' || continue  # the covers have no title
      if [ "$(e2e_window_geometry "$window")" = "$place" ]; then
        echo "$window"
        return 0
      fi
      seen="$seen $window at ($(e2e_window_geometry "$window"))"
    done
    ! e2e_saver_ended || e2e_fail "the saver ended with status $E2E_SAVER_STATUS"
    sleep 0.1
  done
  e2e_fail "no saver window at ($place) within $seconds s; saw:${seen:- none}"
}

# Prints how many pixels of PICTURE are not black outside "X Y W H".
non_black_outside() {
  local picture=$1 x y w h
  read -r x y w h <<<"$2"
  convert "$picture" -fill black -draw "rectangle $x,$y,$((x + w - 1)),$((y + h - 1))" \
    -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Prints "X Y", the mean of the centres of the leaves PICTURE shows (its
# patches of colour on black), each leaf counting once: weighed by area,
# the one or two nearest leaves decided it alone and it strayed by a third
# of the monitor between pictures.
colour_centre() {
  convert "$1" -fill white +opaque black -define connected-components:verbose=true \
    -define connected-components:area-threshold=4 -connected-components 8 null: | awk '
    $NF == "srgb(255,255,255)" { split($3, centre, ","); sx += centre[1]; sy += centre[2]; n++ }
    END { if (n > 0) printf "%d %d\n", sx / n, sy / n }'
}

# Fails unless the screen shows leaves on black inside "X Y W H", centred
# on it, and nothing but black around it, in each of SHOTS screenshots a
# quarter of a second apart. The leaves start at random places: the
# centre is the mean over the pictures.
SHOTS=6
expect_leaves_only_on() {
  local name=$1 place=$2 x y w h shot outside centres="" cx cy
  read -r x y w h <<<"$place"
  for shot in $(seq 1 $SHOTS); do
    e2e_screenshot "$name-$shot"
    outside=$(non_black_outside "$E2E_SCREENSHOT" "$place")
    [ "$outside" = 0 ] || e2e_fail "$name-$shot: $outside pixels outside the primary monitor ($place) are not black"
    convert "$E2E_SCREENSHOT" -crop "${w}x${h}+${x}+${y}" +repage "$ORVALIE_ARTIFACTS/$name-$shot-primary.png"
    leaves_expect_leaves_on_black "$ORVALIE_ARTIFACTS/$name-$shot-primary.png"
    centres="$centres$(colour_centre "$E2E_SCREENSHOT")"$'\n'
    sleep 0.25
  done
  read -r cx cy <<<"$(awk 'NF == 2 { sx += $1; sy += $2; n++ } END { printf "%d %d\n", sx / n, sy / n }' <<<"$centres")"
  e2e_note "$name: the leaves' centre is at $cx $cy, the monitor's at $((x + w / 2)) $((y + h / 2))"
  [ $((cx - x - w / 2)) -le $((w / 6)) ] && [ $((x + w / 2 - cx)) -le $((w / 6)) ] &&
    [ $((cy - y - h / 2)) -le $((h / 6)) ] && [ $((y + h / 2 - cy)) -le $((h / 6)) ] ||
    e2e_fail "$name: the leaves are centred at $cx $cy, not on the primary monitor ($place)"
}

# case: name | layout at the start | where the saver lies | what happens
# while it runs (- nothing; a layout; "window W H X Y": an override-redirect
# window maps itself there) | where the saver lies then | a point on
# another monitor
cases=(
  "origin-primary|left-right|0 0 1024 768|-||1400 300"
  "named-primary|right-primary|1024 0 800 600|-||500 300"
  "primary-changes|left-right|0 0 1024 768|make-right-primary|1024 0 800 600|500 700"
  "monitors-set|none|0 0 1824 768|left-right|0 0 1024 768|1400 300"
  "screen-shrinks|none|0 0 1824 768|shrink-screen|0 0 1280 720|600 300"
  "window-over-other|left-right|0 0 1024 768|window 300 200 1300 100|0 0 1024 768|1400 500"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name layout place change changed_place other <<<"$entry"
  e2e_note "case $name"
  xsession_start 1824x768 -noreset || e2e_fail "could not start an X display"
  E2E_OWN_DISPLAY=1
  lay_monitors "$layout"
  xsetroot -solid "$DESKTOP_COLOUR"
  read -r x y w h <<<"$place"
  e2e_move_mouse $((x + w / 2)) $((y + h / 2))
  e2e_start_saver /s -nombre 30
  wait_saver_at "$place" 20 >/dev/null
  sleep 1.5
  expect_leaves_only_on "$name" "$place"
  if [[ $change == window* ]]; then
    # shellcheck disable=SC2086 # the window's size and place, one word each
    host_open ${change#window }
  elif [ "$change" != - ]; then
    lay_monitors "$change"
  fi
  if [ "$change" != - ]; then
    wait_saver_at "$changed_place" 5 >/dev/null
    sleep 1.5
    expect_leaves_only_on "$name-changed" "$changed_place"
  fi
  read -r ox oy <<<"$other"
  e2e_move_mouse "$ox" "$oy"
  e2e_expect_exit 0 2
  [ ! -s "$X11_E2E_STDERR" ] || e2e_fail "$name: the saver wrote: $(cat "$X11_E2E_STDERR")"
  [ -z "$HOST_PID" ] || host_close
  xsession_stop
  E2E_OWN_DISPLAY=0
  unset DISPLAY
done

# Another client holds the pointer for 3 s from before the saver starts;
# the saver halts after 1 s.
e2e_note "case pointer-held-at-start"
xsession_start 1824x768 -noreset || e2e_fail "could not start an X display"
E2E_OWN_DISPLAY=1
lay_monitors left-right
e2e_move_mouse 512 384
"$ORVALIE_GRAB_PROBE" hold 3000 &
holder=$!
sleep 0.3
e2e_start_saver /s -nombre 30 -nbsec0cpu 1
wait_saver_at "0 0 1024 768" 20 >/dev/null
wait "$holder" || e2e_fail "pointer-held-at-start: the other client could not hold the pointer"
sleep 0.5
e2e_move_mouse 1400 300
e2e_expect_exit 0 5
xsession_stop
E2E_OWN_DISPLAY=0
unset DISPLAY

# A host's mode: the root window whole, leaves at the screen's centre.
e2e_note "case root"
xsession_start 1824x768 -noreset || e2e_fail "could not start an X display"
E2E_OWN_DISPLAY=1
lay_monitors right-primary
e2e_start_saver --root -nombre 30
sleep 2.5
root_windows=$(e2e_saver_windows)
[ -z "$root_windows" ] || e2e_fail "root: the saver mapped windows of its own: $root_windows"
expect_leaves_only_on root "0 0 1824 768"
kill -TERM "$(x11_e2e_saver_process)"
e2e_expect_exit 0 5
echo "saver monitors: $((${#cases[@]} + 2)) cases passed"
