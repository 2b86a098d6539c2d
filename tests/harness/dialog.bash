# The settings dialog of the real orvalie ("/c", "-c") for the end-to-end
# scripts: starting it, waiting for its window, its exit and the settings
# it stored. Sourced after native.bash; the script calls
# dialog_setup, which puts the settings in a scratch $XDG_CONFIG_HOME.
#
# ctest passes ORVALIE_BIN (the saver) and ORVALIE_ARTIFACTS.

CAPTION="Écran de veille Orvalie"
SECTION=$E2E_PROFILE_SECTION
DIALOG_PID=
DIALOG_WINDOW=

# Checks the environment, makes a fresh artifact folder with the settings
# folder in it (INI is the settings file) and arranges the clean-up.
dialog_setup() {
  [ -x "${ORVALIE_BIN:-}" ] || e2e_fail "ORVALIE_BIN is not an executable"
  ORVALIE_ARTIFACTS=${ORVALIE_ARTIFACTS:-$(mktemp -d)}
  rm -rf "$ORVALIE_ARTIFACTS"
  mkdir -p "$ORVALIE_ARTIFACTS"
  E2E_KEEP_SETTINGS=1
  export XDG_CONFIG_HOME="$ORVALIE_ARTIFACTS/config"
  INI="$XDG_CONFIG_HOME/orvalie/win.ini"
  trap dialog_cleanup EXIT
  e2e_ensure_display
}

dialog_cleanup() {
  [ -z "$DIALOG_PID" ] || kill -9 "$DIALOG_PID" 2>/dev/null || true
  e2e_cleanup
}

start_dialog() {
  [ -z "$DIALOG_PID" ] || e2e_fail "a dialog is already running"
  local log=$ORVALIE_ARTIFACTS/orvalie.log
  harness_start_program "$log" "$log" "$ORVALIE_BIN" "$@"
  DIALOG_PID=$HARNESS_PROGRAM_PID
  e2e_note "started orvalie $* (pid $DIALOG_PID)"
}

# The visible windows of the dialog's process titled CAPTION.
dialog_windows() {
  xdotool search --onlyvisible --pid "$DIALOG_PID" --name "^$CAPTION\$" 2>/dev/null || true
}

# Waits for the dialog's window to be shown and to have the keyboard focus.
wait_dialog() {
  local deadline=$(($(date +%s) + 20)) window
  while [ "$(date +%s)" -lt $deadline ]; do
    harness_running "$DIALOG_PID" || e2e_fail "orvalie ended before showing its dialog"
    window=$(dialog_windows | head -n 1)
    if [ -n "$window" ] && [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ]; then
      DIALOG_WINDOW=$window
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no focused window titled \"$CAPTION\" within 20 s"
}

# Waits for a second window of the dialog's process, its message box, to
# have the keyboard focus; prints its text's window id. Returns 1 when
# none comes within SECONDS.
wait_message_box() {
  local seconds=$1 window focus
  local deadline=$(($(date +%s) + seconds))
  while [ "$(date +%s)" -lt $deadline ]; do
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    for window in $(dialog_windows); do
      if [ "$window" != "$DIALOG_WINDOW" ] && [ "$window" = "$focus" ]; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Fails unless orvalie ends within SECONDS with status 0.
expect_exit_0() {
  local seconds=$1
  harness_wait_status "$DIALOG_PID" "$seconds" || e2e_fail "orvalie did not end within $seconds s"
  DIALOG_PID=
  [ "$HARNESS_STATUS" = 0 ] || e2e_fail "orvalie ended with status $HARNESS_STATUS, expected 0"
}

# Fails unless KEY in the settings section of FILE (default $INI) is
# EXPECTED: expect_setting KEY EXPECTED [FILE].
expect_setting() { e2e_expect_setting "$1" "$2" "${3:-$INI}"; }

# Types into the focused field, replacing its selected text.
type_text() { xdotool type --delay 20 -- "$1"; }
