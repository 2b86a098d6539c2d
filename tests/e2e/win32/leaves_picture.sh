#!/usr/bin/env bash
# The leaves under Wine: with fifty leaves set in WIN.INI the screen shows
# flat leaves in several colours on black, two screenshots a frame apart
# differ, and a mouse movement still ends the saver with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup
e2e_ensure_display

e2e_write_settings "Vitesse=30" "Nombre=50" "Rotations=3 2" "NbSec0CPU=0"
e2e_move_mouse 512 384
e2e_start_saver /s
e2e_wait_fullscreen_window 20
sleep 2  # the leaves come from the depth; let a few be near

leaves_expect_moving leaves

e2e_move_mouse
e2e_expect_exit 0 5
echo "leaves picture: passed"
