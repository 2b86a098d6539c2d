#!/usr/bin/env bash
# "/c" for a saver in a folder whose name holds a blank, where the system
# quotes the program's path on the command line: the dialog opens, not the
# saver, and Escape ends it with status 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup
e2e_ensure_display

folder="$ORVALIE_ARTIFACTS/Ecran de veille"
mkdir -p "$folder"
cp "$ORVALIE_SCR" "$folder/"
ORVALIE_SCR="$folder/$(basename "$ORVALIE_SCR")"
e2e_start_saver /c
e2e_wait_window 20
title=$(xdotool getwindowname "$E2E_WINDOW")
[ "$title" = "Écran de veille Orvalie" ] || e2e_fail "the window's caption is \"$title\", not the dialog's"
e2e_expect_no_fullscreen_window
e2e_screenshot dialog
xdotool key Escape
e2e_expect_exit 0 10
echo "dialog from a folder with a blank: passed"
