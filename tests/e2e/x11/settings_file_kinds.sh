#!/usr/bin/env bash
# Whatever stands in the place of win.ini, the real orvalie neither hangs
# nor destroys it: the saver starts and ends on input, the dialog opens,
# and OK either stores the settings in the file (a regular file; the file
# a chain of relative symbolic links leads to, which keeps its mode while
# the links stay links; the missing file a dangling link names, created in
# its folder) or, for what is not a regular file of at most 1 MiB (a FIFO,
# a link to /dev/zero, a folder, a longer file), says in its message box
# that the settings could not be saved and leaves it as it was.
#
# ctest passes ORVALIE_BIN, ORVALIE_ARTIFACTS and ORVALIE_GRAB_PROBE.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
# shellcheck source=../../harness/dialog.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/dialog.bash"
e2e_setup
trap dialog_cleanup EXIT
e2e_ensure_display

INI=$(e2e_win_ini)
DOTFILES=$ORVALIE_ARTIFACTS/dotfiles
TARGET=

settings_text() {
  printf '[Autre]\nCle=valeur\n[%s]\nVitesse=41\n' "$SECTION"
}

# --- what each kind puts in the place of win.ini, and what must hold after ---
make_regular() { settings_text >"$INI"; chmod 600 "$INI"; }
check_regular() {
  [ -f "$INI" ] && [ ! -L "$INI" ] || e2e_fail "win.ini is no longer a regular file"
  expect_setting Vitesse 41
  expect_setting Nombre 20
  grep -qx 'Cle=valeur' "$INI" || e2e_fail "the other section's line was lost"
}

make_fifo() { mkfifo "$INI"; }
check_fifo() { [ -p "$INI" ] || e2e_fail "the FIFO was replaced"; }

make_device_link() { ln -s /dev/zero "$INI"; }
check_device_link() {
  [ -L "$INI" ] && [ "$(readlink "$INI")" = /dev/zero ] || e2e_fail "the link to /dev/zero was replaced"
}

make_folder() { mkdir "$INI"; }
check_folder() {
  [ -d "$INI" ] && [ -z "$(ls -A "$INI")" ] || e2e_fail "the folder in the place of win.ini was changed"
}

# win.ini -> ../../dotfiles/current -> real/orvalie.ini, both relative.
make_link_chain() {
  mkdir -p "$DOTFILES/real"
  TARGET=$DOTFILES/real/orvalie.ini
  settings_text >"$TARGET"
  chmod 640 "$TARGET"
  ln -s real/orvalie.ini "$DOTFILES/current"
  ln -s ../../dotfiles/current "$INI"
}
check_link_chain() {
  [ "$(readlink "$INI")" = ../../dotfiles/current ] || e2e_fail "win.ini is no longer the link it was"
  [ "$(readlink "$DOTFILES/current")" = real/orvalie.ini ] || e2e_fail "the second link is no longer the link it was"
  [ -f "$TARGET" ] && [ ! -L "$TARGET" ] || e2e_fail "the link's target is not a regular file"
  expect_setting Vitesse 41 "$TARGET"
  expect_setting Nombre 20 "$TARGET"
  [ "$(stat -c %a "$TARGET")" = 640 ] || e2e_fail "the target has mode $(stat -c %a "$TARGET"), expected 640"
  [ "$(ls -A "$DOTFILES/real")" = orvalie.ini ] || e2e_fail "the target's folder holds: $(ls -A "$DOTFILES/real")"
  [ "$(ls -A "$(dirname "$INI")")" = win.ini ] || e2e_fail "the settings folder holds: $(ls -A "$(dirname "$INI")")"
}

make_dangling_link() {
  mkdir -p "$DOTFILES/real"
  TARGET=$DOTFILES/real/absent.ini
  ln -s ../../dotfiles/real/absent.ini "$INI"
}
check_dangling_link() {
  [ "$(readlink "$INI")" = ../../dotfiles/real/absent.ini ] || e2e_fail "win.ini is no longer the link it was"
  [ -f "$TARGET" ] || e2e_fail "the missing file the link names was not created"
  expect_setting Vitesse 30 "$TARGET"
  [ "$(stat -c %a "$TARGET")" = 600 ] || e2e_fail "the new target has mode $(stat -c %a "$TARGET"), expected 600"
}

# The settings, then more than 1 MiB of comment lines.
make_too_long() {
  { settings_text; yes '; une ligne de commentaire' | head -c 1100000 || true; } >"$INI"
  TOO_LONG_SUM=$(md5sum <"$INI")
}
check_too_long() { [ "$(md5sum <"$INI")" = "$TOO_LONG_SUM" ] || e2e_fail "the long file was changed"; }

# kind | what OK does | how the message box is dismissed
cases=(
  "regular|stores|"
  "fifo|refuses|Return"
  "device_link|refuses|TERM"
  "folder|refuses|Return"
  "link_chain|stores|"
  "dangling_link|stores|"
  "too_long|refuses|Return"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r kind outcome dismiss <<<"$entry"
  e2e_note "case $kind"
  rm -rf "$XDG_CONFIG_HOME" "$DOTFILES"
  mkdir -p "$(dirname "$INI")"
  "make_$kind"

  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 10
  e2e_move_mouse
  e2e_expect_exit 0 5

  start_dialog -c
  wait_dialog
  xdotool key Return
  if [ "$outcome" = refuses ]; then
    wait_message_box 10 >/dev/null || e2e_fail "case $kind: OK showed no message box"
    case $dismiss in
      Return) xdotool key Return ;;
      TERM) kill -TERM "$DIALOG_PID" ;;
    esac
  fi
  expect_exit_0 10
  "check_$kind"
done
echo "settings file kinds: ${#cases[@]} cases passed"
