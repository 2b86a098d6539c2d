#!/usr/bin/env bash
# Hand-edited WIN.INI values that no dialog writes: with each, the real
# saver starts, covers the screen with leaves on black, and a mouse
# movement ends it with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup
e2e_ensure_display

# case name | least leaf colours on the screen | KEY=VALUE pairs separated by ";"
# Without speed every leaf stays at the centre, one over the other: one colour.
cases=(
  "huge-count-and-speed|4|Nombre=99999999999;Vitesse=99999999999"
  "limits-of-the-rotations|4|Nombre=50;Rotations=2147483647 -2147483648"
  "negative-speed-and-cut-off|1|Nombre=50;Vitesse=-2147483648;NbSec0CPU=-1"
  "bytes-above-127|4|Nombre=50;Rotations=$(printf '\xe9') 7;Vitesse=$(printf '\xff\xfe')"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name LEAVES_LEAST_COLOURS settings <<<"$entry"
  IFS=';' read -r -a pairs <<<"$settings"
  e2e_note "case $name: ${pairs[*]}"
  e2e_write_settings "${pairs[@]}"
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  sleep 1.5
  e2e_screenshot "$name"
  leaves_expect_leaves_on_black "$E2E_SCREENSHOT"
  e2e_move_mouse
  e2e_expect_exit 0 10
done
echo "hostile settings: ${#cases[@]} cases passed"
