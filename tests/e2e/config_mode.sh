#!/usr/bin/env bash
# Configuration mode under Wine: "/c" and "-c" end with status 0 and never
# lay a window over the screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup

# case name | argument
cases=("slash-c|/c" "dash-c|-c")

for entry in "${cases[@]}"; do
  name=${entry%%|*}
  argument=${entry#*|}
  e2e_note "case $argument"
  e2e_start_saver "$argument"
  # Watch the screen for as long as the program runs, up to 10 s.
  ended=0
  for _ in $(seq 100); do
    e2e_expect_no_fullscreen_window
    if e2e_wait_exit 0; then
      ended=1
      break
    fi
    sleep 0.1
  done
  e2e_screenshot "$name"
  [ $ended = 1 ] || e2e_fail "case $argument: the program did not end within 10 s"
  [ "$E2E_SAVER_STATUS" = 0 ] ||
    e2e_fail "case $argument: the program ended with status $E2E_SAVER_STATUS, expected 0"
done
echo "configuration mode: ${#cases[@]} cases passed"
