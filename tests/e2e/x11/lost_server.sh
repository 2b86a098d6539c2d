#!/usr/bin/env bash
# The X server killed under a running native saver, animating or stopped
# by the cut-off (asleep until something arrives): the saver ends within a
# few seconds, never hangs, with a non-zero status and one line on stderr.
# Each case runs on an X server of its own, which it kills.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup

for cutoff in 0 1; do
  e2e_note "case NbSec0CPU=$cutoff"
  e2e_write_settings "NbSec0CPU=$cutoff"
  unset DISPLAY
  e2e_ensure_display
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep 2
  kill -KILL "$XSESSION_XVFB_PID"
  e2e_wait_exit 5 || e2e_fail "case NbSec0CPU=$cutoff: the saver still runs 5 s after its X server was killed"
  [ "$E2E_SAVER_STATUS" != 0 ] || e2e_fail "case NbSec0CPU=$cutoff: the saver ended with status 0"
  lines=$(wc -l <"$X11_E2E_STDERR")
  e2e_note "case NbSec0CPU=$cutoff: status $E2E_SAVER_STATUS, stderr: $(cat "$X11_E2E_STDERR")"
  [ "$lines" = 1 ] && [ -n "$(tr -d '[:space:]' <"$X11_E2E_STDERR")" ] ||
    e2e_fail "case NbSec0CPU=$cutoff: the saver wrote $lines lines on stderr, not one: $(cat "$X11_E2E_STDERR")"
  xsession_stop
  E2E_OWN_DISPLAY=0
done
echo "lost server: 2 cases passed"
