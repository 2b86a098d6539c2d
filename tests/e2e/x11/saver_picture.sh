#!/usr/bin/env bash
# The native saver: with no argument (and no settings file: the defaults)
# and with "/s" (fifty leaves set), a window covers the screen showing
# flat leaves in several colours on black that move between two
# screenshots, and one pointer movement ends it with status 0 within a
# second, its window gone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
e2e_ensure_display

# case name | settings (blank: no settings file) | arguments
cases=(
  "no-argument||"
  "s|Nombre=50|/s"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name settings argument <<<"$entry"
  e2e_note "case $name"
  rm -f "$(e2e_win_ini)"
  if [ -n "$settings" ]; then
    # shellcheck disable=SC2086 # one KEY=VALUE per word
    e2e_write_settings $settings
  fi
  e2e_move_mouse 512 384
  if [ -n "$argument" ]; then e2e_start_saver "$argument"; else e2e_start_saver; fi
  e2e_wait_fullscreen_window 20
  sleep 2  # the leaves come from the depth; let a few be near

  leaves_expect_moving "$name"

  e2e_move_mouse
  e2e_expect_exit 0 1
  e2e_wait_no_window 1 || e2e_fail "case $name: a saver window is still shown after the saver ended"
done
echo "saver picture: ${#cases[@]} cases passed"
