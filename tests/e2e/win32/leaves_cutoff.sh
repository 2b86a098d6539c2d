#!/usr/bin/env bash
# The processor cut-off under Wine: with "NbSec0CPU" at 1 the picture stops
# changing after about a second, the last picture stays, and the saver's
# processor time stops growing; a mouse movement still ends it with status
# 0. With "NbSec0CPU" at 0 the same measures show it still animating, so the
# measures themselves can tell the two apart.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup
e2e_ensure_display

# Processor time of the saver over this many seconds, once the
# cut-off has long passed.
window_seconds=2
# At most this many milliseconds of housekeeping while halted.
halted_slack=50

for seconds in 1 0; do
  e2e_note "case NbSec0CPU=$seconds"
  e2e_write_settings "Vitesse=30" "Nombre=30" "Rotations=3 2" "NbSec0CPU=$seconds"
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep 2.5

  leaves_expect_cutoff_state "cutoff-$seconds" "$seconds" "$window_seconds" "$halted_slack"

  e2e_move_mouse
  e2e_expect_exit 0 5
done
echo "leaves cut-off: passed"
