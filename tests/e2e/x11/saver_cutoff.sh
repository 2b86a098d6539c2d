#!/usr/bin/env bash
# The processor cut-off of the native saver: with "NbSec0CPU" at 1 the
# screenshots taken 2 s and 4 s after the start are the same and the
# process uses no processor time between them (utime + stime of
# /proc/PID/stat); a pointer movement still ends it with status 0. With
# "NbSec0CPU" at 0 the same measures show it still animating, so that they
# can tell the two apart.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
e2e_ensure_display

for seconds in 1 0; do
  e2e_note "case NbSec0CPU=$seconds"
  e2e_write_settings "Nombre=30" "NbSec0CPU=$seconds"
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep 2

  leaves_expect_cutoff_state "cutoff-$seconds" "$seconds" 2 0

  e2e_move_mouse
  e2e_expect_exit 0 5
done
echo "saver cut-off: passed"
