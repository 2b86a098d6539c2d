#!/usr/bin/env bash
# The saver's window under Wine: every saver command line (the empty one,
# "/s", "/p 1234", and "/C", "/c:1234", "/c x", which are not "/c") lays a
# window over the whole screen, and one XTest mouse movement ends the saver with status
# 0 within a second, its window gone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup
e2e_ensure_display

# case name | command-line arguments. The last three look like the
# configuration's command line but are not: they run the saver too.
cases=(
  "no-argument|"
  "s|/s"
  "p-1234|/p 1234"
  "upper-case-c|/C"
  "c-colon-handle|/c:1234"
  "c-and-an-argument|/c x"
)

for entry in "${cases[@]}"; do
  name=${entry%%|*}
  read -r -a arguments <<<"${entry#*|}"
  e2e_note "case $name: arguments '${arguments[*]}'"

  e2e_move_mouse 512 384
  e2e_start_saver "${arguments[@]}"
  e2e_wait_fullscreen_window 20
  e2e_screenshot "$name"
  if e2e_wait_exit 0; then
    e2e_fail "case $name: the saver ended by itself with status $E2E_SAVER_STATUS"
  fi

  moved_at=$(date +%s%N)
  e2e_move_mouse
  if ! e2e_wait_exit 1; then
    e2e_wait_exit 10 || e2e_fail "case $name: the saver did not end after a mouse movement"
    e2e_fail "case $name: the saver ended $((($(date +%s%N) - moved_at) / 1000000)) ms after the mouse movement, more than 1 s"
  fi
  e2e_note "case $name: ended $((($(date +%s%N) - moved_at) / 1000000)) ms after the mouse movement"
  [ "$E2E_SAVER_STATUS" = 0 ] ||
    e2e_fail "case $name: the saver ended with status $E2E_SAVER_STATUS, expected 0"
  e2e_wait_no_window 1 || e2e_fail "case $name: a saver window is still shown after the saver ended"
done
echo "saver window: ${#cases[@]} cases passed"
