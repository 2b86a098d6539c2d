#!/usr/bin/env bash
# The native saver on screens of every TrueColor depth Xvfb offers (15,
# 16, 24, 30 bits): leaves on black, each leaf one flat colour (a picture
# sent in the wrong pixel format shows stripes, stretched and cut off),
# and SIGTERM ends it with 0. An 8-bit PseudoColor screen cannot show the
# picture: one line on stderr, status 1, no window. Each case runs on a
# private Xvfb of its depth, with openbox.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
unset DISPLAY
LEAVES_LEAST_COLOURS=3

# Prints how many pixels differ from their left neighbour: twice a leaf's
# height for a flat leaf, nearly every pixel of it for a striped one.
horizontal_changes() {
  convert "$1" -roll +1+0 "$ORVALIE_ARTIFACTS/rolled.png"
  leaves_changed_pixels "$1" "$ORVALIE_ARTIFACTS/rolled.png"
}

non_black_pixels() {
  convert "$1" -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}

# case: depth | shown (1) or refused (0)
cases=(
  "16|1"
  "15|1"
  "24|1"
  "30|1"
  "8|0"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r depth shown <<<"$entry"
  e2e_note "case depth $depth"
  XSESSION_DEPTH=$depth e2e_ensure_display
  e2e_move_mouse 512 384
  e2e_start_saver /s -nombre 12
  if [ "$shown" = 1 ]; then
    e2e_wait_fullscreen_window 20
    sleep 2
    e2e_screenshot "depth-$depth"
    leaves_expect_leaves_on_black "$E2E_SCREENSHOT"
    changes=$(horizontal_changes "$E2E_SCREENSHOT")
    leaf_pixels=$(non_black_pixels "$E2E_SCREENSHOT")
    e2e_note "depth $depth: $leaf_pixels leaf pixels, $changes differ from their left neighbour"
    [ $((changes * 3)) -le "$leaf_pixels" ] ||
      e2e_fail "depth $depth: the leaves are striped ($changes of $leaf_pixels leaf pixels differ from their neighbour)"
    kill -TERM "$(x11_e2e_saver_process)"
    e2e_expect_exit 0 5
    [ ! -s "$X11_E2E_STDERR" ] || e2e_fail "depth $depth: the saver wrote: $(cat "$X11_E2E_STDERR")"
  else
    e2e_expect_exit 1 5
    [ "$(wc -l <"$X11_E2E_STDERR")" = 1 ] || e2e_fail "depth $depth: the saver said: $(cat "$X11_E2E_STDERR")"
    e2e_note "depth $depth: $(cat "$X11_E2E_STDERR")"
    [ -z "$(e2e_saver_windows)" ] || e2e_fail "depth $depth: a saver window is shown"
  fi
  xsession_stop
  E2E_OWN_DISPLAY=0
  unset DISPLAY
done
echo "saver visuals: ${#cases[@]} cases passed"
