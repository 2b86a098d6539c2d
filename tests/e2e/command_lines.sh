#!/usr/bin/env bash
# Command lines that look like the configuration's but are not: "/C",
# "/c:1234" and "/c x" run the full-screen saver, not the dialog, which a
# mouse movement ends with status 0. And "/c" from a folder whose name
# holds a blank, where the system quotes the program's path, shows the
# dialog; Escape ends it with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup
e2e_ensure_display

# case name | command-line arguments
cases=(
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
  title=$(xdotool getwindowname "$E2E_WINDOW" 2>/dev/null || true)
  [ "$title" != "Écran de veille Orvalie" ] || e2e_fail "case $name: the dialog opened"
  e2e_move_mouse
  e2e_expect_exit 0 10
done

e2e_note "case: /c from a folder with a blank in its name"
folder="$ORVALIE_ARTIFACTS/Ecran de veille"
mkdir -p "$folder"
cp "$ORVALIE_SCR" "$folder/"
ORVALIE_SCR="$folder/$(basename "$ORVALIE_SCR")"
e2e_start_saver /c
e2e_wait_window 20
title=$(xdotool getwindowname "$E2E_WINDOW")
[ "$title" = "Écran de veille Orvalie" ] || e2e_fail "the window's caption is \"$title\", not the dialog's"
e2e_expect_no_fullscreen_window
e2e_screenshot dialog-from-folder-with-blank
xdotool key Escape
e2e_expect_exit 0 10
echo "command lines: $((${#cases[@]} + 1)) cases passed"
