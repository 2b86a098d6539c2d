#!/usr/bin/env bash
# The full-screen saver stays above every window while it runs: an
# override-redirect window (a notification) mapped after the saver
# started, or one that was there before and raises itself, is covered
# again at once: none of its grey shows, and the saver's window is the
# root's top child. The saver keeps running, and input still ends it.
set -euo pipefail
# shellcheck source=../../harness/embedded.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup
AREA=300x200+600+100

# Prints the id of the root's top child (xwininfo lists them top first).
top_child() {
  xwininfo -root -children | awk '/children:/ { getline; print $1; exit }'
}

expect_saver_on_top() {
  local name=$1 grey
  sleep 0.5
  saver_expect_running "$name: when a window went above it"
  e2e_screenshot "$name"
  grey=$(picture_colour_pixels "$(picture_part "$E2E_SCREENSHOT" "$AREA" "$name-area")" '#808080')
  [ "$grey" -eq 0 ] || e2e_fail "$name: $grey pixels of the window above the saver show"
  [ "$(($(top_child)))" = "$((E2E_WINDOW))" ] ||
    e2e_fail "$name: the root's top child is $(top_child), not the saver's window $E2E_WINDOW"
}

# case: when the window comes | what it does once the saver runs
cases=(
  "after|map"
  "before|raise"
  "before|unmap-map"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r when what <<<"$entry"
  name="$when-$what"
  e2e_note "case $name"
  e2e_move_mouse 100 700
  [ "$when" = after ] || host_open 300 200 600 100
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep 0.5
  case $what in
    map) host_open 300 200 600 100 ;;
    raise) host_do raise ;;
    unmap-map) host_do unmap; host_do map ;;
  esac
  expect_saver_on_top "$name"
  e2e_move_mouse 120 650
  e2e_expect_exit 0 2
  host_close
done
echo "saver stays on top: ${#cases[@]} cases passed"
