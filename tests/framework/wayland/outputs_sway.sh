#!/usr/bin/env bash
# On sway headless, outputs that change while the surfaces are up: an
# output added (swaymsg create_output) gets a cover of its size; outputs
# moved so that another lies at the origin make that one primary: it turns
# green, the old one blue, and the layout names the new place. (sway 1.7's
# headless outputs cannot be disabled: "Failed to commit output".)
#   ORVALIE_COVER_PROBE: the probe
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_side_by_side
probe_start "$ORVALIE_COVER_PROBE" probe
wait_for_line "$work/probe.out" '^surface HEADLESS-2 800x600 cover layer$'

expect_colour() {  # OUTPUT COLOUR WHAT
  output_shot "$1" "$work/shot.png"
  local got
  got=$(pixel "$work/shot.png" 20 20)
  [ "$got" = "$2" ] || fail "$3: $1 is $got, not $2"
}

swaymsg -q create_output
wait_for_line "$work/probe.out" '^surface HEADLESS-3 [0-9]+x[0-9]+ cover layer$'
sleep 0.2
expect_colour HEADLESS-3 0,0,191 "the added output is covered"

swaymsg -q output HEADLESS-1 position 800 0
swaymsg -q output HEADLESS-2 position 0 0
wait_for_line "$work/probe.out" '^layout 0 0 800 600$'
wait_for_line "$work/probe.out" '^surface HEADLESS-2 800x600 primary layer$'
wait_for_line "$work/probe.out" '^surface HEADLESS-1 1024x768 cover layer$'
sleep 0.2
expect_colour HEADLESS-2 0,191,0 "the output now at the origin shows the saver"
expect_colour HEADLESS-1 0,0,191 "the old primary is covered"

kill -0 "$probe_pid" || fail "the probe ended"
! grep -q '^message 0x0006 0x0' "$work/probe.out" || fail "the changes were taken for a loss of activation"
test_end outputs
