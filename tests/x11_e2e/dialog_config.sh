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
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

CAPTION="Écran de veille Orvalie"
SECTION=Ecrandeveille_Sorbel
DIALOG_PID=
DIALOG_WINDOW=

[ -x "${ORVALIE_BIN:-}" ] || e2e_fail "ORVALIE_BIN is not an executable"
ORVALIE_ARTIFACTS=${ORVALIE_ARTIFACTS:-$(mktemp -d)}
rm -rf "$ORVALIE_ARTIFACTS"
mkdir -p "$ORVALIE_ARTIFACTS"
# No Wine profile here; the settings live in a scratch folder.
E2E_KEEP_SETTINGS=1
export XDG_CONFIG_HOME="$ORVALIE_ARTIFACTS/config"
INI="$XDG_CONFIG_HOME/orvalie/win.ini"

cleanup() {
  [ -z "$DIALOG_PID" ] || kill -9 "$DIALOG_PID" 2>/dev/null || true
  e2e_cleanup
}
trap cleanup EXIT
e2e_ensure_display

start_dialog() {
  [ -z "$DIALOG_PID" ] || e2e_fail "a dialog is already running"
  "$ORVALIE_BIN" "$@" >>"$ORVALIE_ARTIFACTS/orvalie.log" 2>&1 &
  DIALOG_PID=$!
  e2e_note "started orvalie $* (pid $DIALOG_PID)"
}

# Waits for the dialog's window to be shown and to have the keyboard focus.
wait_dialog() {
  local deadline=$(($(date +%s) + 20)) window
  while [ "$(date +%s)" -lt $deadline ]; do
    kill -0 "$DIALOG_PID" 2>/dev/null || e2e_fail "orvalie ended before showing its dialog"
    window=$(xdotool search --onlyvisible --pid "$DIALOG_PID" --name "^$CAPTION\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ] && [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ]; then
      DIALOG_WINDOW=$window
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no focused window titled \"$CAPTION\" within 20 s"
}

# Fails unless orvalie ends within SECONDS with status 0.
expect_exit_0() {
  local seconds=$1 status=0
  local deadline=$(($(date +%s) + seconds))
  while kill -0 "$DIALOG_PID" 2>/dev/null; do
    [ "$(date +%s)" -lt $deadline ] || e2e_fail "orvalie did not end within $seconds s"
    sleep 0.05
  done
  wait "$DIALOG_PID" || status=$?
  DIALOG_PID=
  [ "$status" = 0 ] || e2e_fail "orvalie ended with status $status, expected 0"
}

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

setting() {
  awk -v section="$SECTION" -v key="$1" '
    { sub(/\r$/, "") }
    /^\[/ { inside = ($0 == "[" section "]"); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
    END { exit found ? 0 : 1 }' "$INI"
}

expect_setting() {
  local actual
  actual=$(setting "$1") || e2e_fail "win.ini has no $1"
  [ "$actual" = "$2" ] || e2e_fail "win.ini has $1=\"$actual\", expected \"$2\""
}

# Types into the focused field, replacing its selected text.
type_text() { xdotool type --delay 20 -- "$1"; }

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
