#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP each end the native saver with status 0 and
# its window gone, while it animates and once the cut-off has stopped it
# (when it sleeps until something arrives); the pointer and keyboard,
# held while it runs, can be grabbed by another client afterwards.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
e2e_ensure_display

# case: signal | NbSec0CPU | seconds before the signal
cases=(
  "TERM|0|0.5"
  "INT|0|0.5"
  "HUP|0|0.5"
  "TERM|1|2"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r signal cutoff delay <<<"$entry"
  e2e_note "case SIG$signal, NbSec0CPU=$cutoff"
  e2e_write_settings "NbSec0CPU=$cutoff"
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep "$delay"
  if x11_e2e_others_can_grab; then
    e2e_fail "case SIG$signal: another client could grab the pointer and keyboard while the saver runs"
  fi
  kill "-$signal" "$(x11_e2e_saver_process)"
  e2e_expect_exit 0 5
  e2e_wait_no_window 1 || e2e_fail "case SIG$signal: a saver window is still shown after the saver ended"
  x11_e2e_others_can_grab ||
    e2e_fail "case SIG$signal: the pointer or keyboard is still held after the saver ended"
  [ ! -s "$X11_E2E_STDERR" ] || e2e_fail "case SIG$signal: the saver wrote: $(cat "$X11_E2E_STDERR")"
done
echo "saver signals: ${#cases[@]} cases passed"
