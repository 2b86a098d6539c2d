#!/usr/bin/env bash
# The configuration dialog of the real Orvalie.scr under Wine: "/c" shows
# it with the stored settings; what a user types, confirmed with Enter,
# lands in WIN.INI under [Ecrandeveille_Sorbel]; Escape and the close box
# leave WIN.INI as it was; the program ends with status 0 each time.
# Screenshots of the dialog stay in the artifact folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup

# The dialog template's size in dialog units, and the edit fields' boxes
# (x y width height) in them.
DIALOG_UNITS_WIDE=246
DIALOG_UNITS_HIGH=189
declare -A FIELD=(
  [Vitesse]="74 12 30 12"
  [Nombre]="74 27 30 12"
  [Rotation1]="73 41 31 12"
  [Rotation2]="73 56 31 12"
  [NbSec0CPU]="105 86 28 12"
)

# Waits for the dialog; fails unless it is a window of its own with the
# French caption, not a window over the whole screen.
wait_dialog() {
  e2e_wait_window 20
  local title
  title=$(xdotool getwindowname "$E2E_WINDOW")
  [ "$title" = "Écran de veille Orvalie" ] || e2e_fail "the dialog's caption is \"$title\""
  e2e_expect_no_fullscreen_window
  # Let Wine paint the controls before anything looks at them.
  sleep 1
}

# Replaces the text of a field as a user would: a click into it, the
# whole text selected, the new text typed. The fields have no tab stop,
# so the pointer it is: the field's centre, from the dialog's client area
# on the screen, which spans the template's size.
type_into() {
  local name=$1 text=$2
  local x y w h fx fy fw fh
  read -r x y w h <<<"$(e2e_window_geometry "$E2E_WINDOW")"
  read -r fx fy fw fh <<<"${FIELD[$name]}"
  local px=$((x + (2 * fx + fw) * w / (2 * DIALOG_UNITS_WIDE)))
  local py=$((y + (2 * fy + fh) * h / (2 * DIALOG_UNITS_HIGH)))
  xdotool mousemove "$px" "$py" click 1 || e2e_fail "could not click the field $name"
  sleep 0.2
  xdotool key --clearmodifiers End shift+Home
  if [ -n "$text" ]; then
    xdotool type --delay 40 -- "$text"
  else
    xdotool key BackSpace
  fi
  sleep 0.2
}

# --- Enter stores what was typed --------------------------------------------
e2e_note "case: type and press Enter"
e2e_write_settings "Rotations=+03   007" "Nombre=75"
e2e_start_saver /c
wait_dialog
e2e_screenshot dialog-open
type_into NbSec0CPU 120
type_into Vitesse 45
type_into Rotation1 -4
type_into Nombre 12
e2e_screenshot dialog-typed
xdotool key Return
e2e_expect_exit 0 10
# Rotation 2 still shows the normalised 7 of "+03   007".
e2e_expect_setting Vitesse 45
e2e_expect_setting Nombre 12
e2e_expect_setting Rotations "-4 7"
e2e_expect_setting NbSec0CPU 120

# --- Escape and the close box store nothing -----------------------------------
for way in Escape close-box; do
  e2e_note "case: edit and close with $way"
  e2e_write_settings "Vitesse=33" "Nombre=7"
  before=$(md5sum <"$(e2e_win_ini)")
  e2e_start_saver -c
  wait_dialog
  type_into Nombre 40
  type_into Vitesse ""
  if [ "$way" = Escape ]; then
    xdotool key Escape
  else
    # The window manager's close request, as the caption's close box makes.
    xdotool key --clearmodifiers alt+F4
  fi
  e2e_expect_exit 0 10
  after=$(md5sum <"$(e2e_win_ini)")
  [ "$before" = "$after" ] || e2e_fail "closing with $way changed WIN.INI"
done

echo "configuration dialog: 3 cases passed"
