#!/usr/bin/env bash
# The processor cut-off under Wine: with "NbSec0CPU" at 1 the picture stops
# changing after about a second, the last picture stays, and the saver's
# processor time stops growing; a mouse movement still ends it with status
# 0. With "NbSec0CPU" at 0 the same measures show it still animating, so the
# measures themselves can tell the two apart.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/leaves_checks.bash"
e2e_setup
e2e_ensure_display

# Processor time of the saver (clock ticks) over this many seconds, once the
# cut-off has long passed.
window_seconds=2
# At most this many ticks (usually 100 a second) of housekeeping while halted.
halted_slack=5

for seconds in 1 0; do
  e2e_note "case NbSec0CPU=$seconds"
  e2e_write_settings "Vitesse=30" "Nombre=30" "Rotations=3 2" "NbSec0CPU=$seconds"
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep 2.5

  e2e_screenshot "cutoff-$seconds-before"
  before_shot=$E2E_SCREENSHOT
  before_ticks=$(leaves_saver_cpu_ticks)
  sleep "$window_seconds"
  after_ticks=$(leaves_saver_cpu_ticks)
  e2e_screenshot "cutoff-$seconds-after"
  after_shot=$E2E_SCREENSHOT

  used=$((after_ticks - before_ticks))
  changed=$(leaves_changed_pixels "$before_shot" "$after_shot")
  e2e_note "NbSec0CPU=$seconds: $used ticks of processor time in $window_seconds s, $changed pixels changed"
  if [ "$seconds" = 1 ]; then
    [ "$changed" = 0 ] || e2e_fail "the picture still changes after the cut-off ($changed pixels)"
    [ "$used" -le "$halted_slack" ] ||
      e2e_fail "the saver used $used ticks of processor time after the cut-off"
    leaves_expect_leaves_on_black "$after_shot"
  else
    [ "$changed" -gt 0 ] || e2e_fail "without a cut-off the picture stopped changing"
    [ "$used" -gt "$halted_slack" ] ||
      e2e_fail "without a cut-off the saver used only $used ticks: the measure cannot tell"
  fi

  e2e_move_mouse
  e2e_expect_exit 0 5
done
echo "leaves cut-off: passed"
