#!/usr/bin/env bash
# A host that hides its window (a preview pane unmapped): the saver in it
# (--window-id, and XSCREENSAVER_WINDOW with --root) draws nothing while
# it is hidden: no request reaches the X server, so the process writes
# nothing on its connection. Shown again, the window is painted whole at
# once (none of the host's grey left) and the leaves move again. Hidden
# before the saver starts, it is painted only once shown.
set -euo pipefail
# shellcheck source=../../harness/embedded.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup
AREA=320x240+100+100

# Prints how many write calls the process has made (/proc/PID/io).
writes_of() {
  awk '/^syscw:/ { print $2 }' "/proc/$1/io"
}

expect_no_writes_while_hidden() {
  local name=$1 pid first second
  pid=$(x11_e2e_saver_process)
  sleep 0.3
  first=$(writes_of "$pid")
  sleep 1
  second=$(writes_of "$pid")
  saver_expect_running "$name: while its window is hidden"
  e2e_note "$name: $((second - first)) writes in 1 s while hidden"
  [ "$second" -eq "$first" ] || e2e_fail "$name: the saver wrote $((second - first)) times in 1 s into a hidden window"
}

expect_painted_whole() {
  local name=$1 grey
  sleep 0.5
  e2e_screenshot "$name-shown"
  local shown=$E2E_SCREENSHOT
  grey=$(picture_colour_pixels "$(picture_part "$shown" "$AREA" "$name-inside")" '#808080')
  [ "$grey" -eq 0 ] || e2e_fail "$name: $grey pixels of the shown window were not repainted"
  sleep 0.2
  e2e_screenshot "$name-later"
  [ "$(leaves_changed_pixels "$(picture_part "$shown" "$AREA" "$name-a")" \
    "$(picture_part "$E2E_SCREENSHOT" "$AREA" "$name-b")")" -gt 0 ] ||
    e2e_fail "$name: the leaves do not move once the window is shown again"
}

# case: how the saver is told the window | hidden before it starts (1) or after (0)
cases=(
  "option|0"
  "variable|0"
  "option|1"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r how before <<<"$entry"
  name="$how-$([ "$before" = 1 ] && echo hidden-at-start || echo hidden-later)"
  e2e_note "case $name"
  host_open 320 240 100 100
  [ "$before" = 0 ] || host_do unmap
  saver_start_in_host "$how" -nombre 20
  sleep 1
  [ "$before" = 1 ] || host_do unmap
  expect_no_writes_while_hidden "$name"
  host_do map
  expect_painted_whole "$name"
  # Hidden and shown once more.
  host_do unmap
  expect_no_writes_while_hidden "$name-again"
  host_do map
  expect_painted_whole "$name-again"
  saver_terminate
  e2e_expect_exit 0 2
  host_close
done
e2e_note "passed"
