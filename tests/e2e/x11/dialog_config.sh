#!/usr/bin/env bash
# The settings dialog of the real orvalie on an X display with openbox:
# "/c" shows it centred with the stored settings; what a user types,
# confirmed with Enter, lands in $XDG_CONFIG_HOME/orvalie/win.ini (folder
# 0700, file 0600, other lines kept); Escape, the close box and SIGTERM
# leave the file byte for byte as it was. The program ends with status 0
# each time (dialog_unavailable.sh: when the dialog cannot be shown).
# Screenshots of the dialog stay in the artifact folder.
#
# ctest passes ORVALIE_BIN (the saver) and ORVALIE_ARTIFACTS.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
# shellcheck source=../../harness/dialog.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/dialog.bash"

dialog_setup

# A picture of the whole screen, and one of the dialog with the window
# manager's frame (the parent window openbox puts around it).
dialog_screenshot() {
  local name=$1 frame x y w h
  frame=$(xwininfo -id "$DIALOG_WINDOW" -tree 2>/dev/null | awk '/Parent window id:/ { print $4 }')
  read -r x y w h <<<"$(e2e_window_geometry "${frame:-$DIALOG_WINDOW}")"
  e2e_screenshot "$name-screen"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$ORVALIE_ARTIFACTS/$name.png" ||
    e2e_fail "could not take a picture of the dialog"
  e2e_note "picture of the dialog $ORVALIE_ARTIFACTS/$name.png"
}

# --- A first save makes a private folder and file --------------------------
e2e_note "case: Enter on a first start"
start_dialog /c
wait_dialog
xdotool key Return
expect_exit_0 10
expect_setting Vitesse 30
expect_setting Nombre 20
expect_setting Rotations "3 2"
expect_setting NbSec0CPU 0
[ "$(stat -c %a "$INI")" = 600 ] || e2e_fail "win.ini has mode $(stat -c %a "$INI"), expected 600"
[ "$(stat -c %a "$(dirname "$INI")")" = 700 ] ||
  e2e_fail "the settings folder has mode $(stat -c %a "$(dirname "$INI")"), expected 700"

# --- Enter stores what was typed ---------------------------------------------
e2e_note "case: type and press Enter"
printf '[Autre]\r\nCle=valeur\r\n[%s]\r\nRotations=+03   007\r\nNombre=75\r\n' "$SECTION" >"$INI"
start_dialog /c
wait_dialog
# Centred on the screen (the window manager's frame aside).
read -r x y w h <<<"$(e2e_window_geometry "$DIALOG_WINDOW")"
read -r _ _ sw sh <<<"$(e2e_screen_geometry)"
[ $((2 * x + w - sw)) -le 40 ] && [ $((sw - 2 * x - w)) -le 40 ] &&
  [ $((2 * y + h - sh)) -le 60 ] && [ $((sh - 2 * y - h)) -le 60 ] ||
  e2e_fail "the dialog ($w x $h at $x,$y) is not centred on the $sw x $sh screen"
dialog_screenshot dialog
# Tab goes field by field; the first has the focus, each one's text is
# selected when Tab reaches it.
type_text 45
xdotool key Tab
type_text 12
xdotool key Tab
type_text -4
xdotool key Tab Tab
type_text 1234567890123
dialog_screenshot dialog-typed
xdotool key Return
expect_exit_0 10
expect_setting Vitesse 45
expect_setting Nombre 12
# Rotation 2 still shows the normalised 7 of "+03   007".
expect_setting Rotations "-4 7"
# A field takes nine characters.
expect_setting NbSec0CPU 123456789
grep -q $'^Cle=valeur\r$' "$INI" || e2e_fail "the other section's line was lost"

# --- Escape, the close box and SIGTERM store nothing --------------------------
for way in Escape close-box SIGTERM; do
  e2e_note "case: edit and end with $way"
  before=$(md5sum <"$INI")
  start_dialog -c
  wait_dialog
  type_text 99
  xdotool key Tab
  type_text 7
  case $way in
    Escape) xdotool key Escape ;;
    # The window manager's close request, as the caption's close box makes.
    close-box) xdotool key --clearmodifiers alt+F4 ;;
    SIGTERM) kill -TERM "$DIALOG_PID" ;;
  esac
  expect_exit_0 10
  [ "$(md5sum <"$INI")" = "$before" ] || e2e_fail "ending with $way changed win.ini"
done

echo "settings dialog: 5 cases passed"
