# The native runner of the end-to-end tests: the shared harness
# (common.bash, with the leaf-picture checks) with the saver run as the
# native orvalie and its settings in a scratch $XDG_CONFIG_HOME. Sourced by
# the tests/e2e/x11/*.sh scripts (through embedded.bash for embedded mode)
# and bench/linux_displays_measure.sh.
#
# ctest passes:
#   ORVALIE_BIN         the orvalie executable
#   ORVALIE_ARTIFACTS   folder for this test's screenshots and logs
#   ORVALIE_GRAB_PROBE  a client that tells whether it can grab the pointer
#                       and the keyboard (exit status 0) or not
# Without DISPLAY the harness starts a private Xvfb with openbox.

# shellcheck source=common.bash
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
# shellcheck source=leaves_checks.bash
source "$E2E_HARNESS_DIR/leaves_checks.bash"

# What the saver wrote on stderr at its last start.
X11_E2E_STDERR=

# Checks the test's environment, makes the artifact folder and arranges
# the clean-up: the saver's X windows are of the class "Orvalie", its
# settings in $XDG_CONFIG_HOME/orvalie/win.ini.
e2e_setup() {
  [ -n "${ORVALIE_BIN:-}" ] || e2e_fail "ORVALIE_BIN is not set"
  [ -x "$ORVALIE_BIN" ] || e2e_fail "the saver $ORVALIE_BIN is not an executable"
  ORVALIE_ARTIFACTS=${ORVALIE_ARTIFACTS:-$(mktemp -d)}
  rm -rf "$ORVALIE_ARTIFACTS"
  mkdir -p "$ORVALIE_ARTIFACTS/config"
  export XDG_CONFIG_HOME=$ORVALIE_ARTIFACTS/config
  E2E_SAVER_CLASS='^Orvalie$'
  trap e2e_cleanup EXIT
}

e2e_win_ini() {
  echo "$XDG_CONFIG_HOME/orvalie/win.ini"
}

# Writes the saver's settings file with the given KEY=VALUE pairs.
e2e_write_settings() {
  mkdir -p "$XDG_CONFIG_HOME/orvalie"
  e2e_clear_settings
  local pair
  {
    printf '[%s]\n' "$E2E_PROFILE_SECTION"
    for pair in "$@"; do
      printf '%s\n' "$pair"
    done
  } >>"$(e2e_win_ini)"
}

# Starts orvalie in the background with the given arguments as
# E2E_SAVER_PID. Its stdout goes to saver.log, its stderr to a file of its
# own (X11_E2E_STDERR).
e2e_start_saver() {
  e2e_ensure_display
  [ -z "$E2E_SAVER_PID" ] || e2e_fail "a saver is already running (pid $E2E_SAVER_PID)"
  X11_E2E_STDERR=$(mktemp "$ORVALIE_ARTIFACTS/stderr.XXXXXX")
  E2E_SAVER_STATUS=
  E2E_WINDOW=
  harness_start_program "$ORVALIE_ARTIFACTS/saver.log" "$X11_E2E_STDERR" "$ORVALIE_BIN" "$@"
  E2E_SAVER_PID=$HARNESS_PROGRAM_PID
  e2e_note "started $(basename "$ORVALIE_BIN") $* (pid $E2E_SAVER_PID)"
}

# Prints the pid of the orvalie process, while it runs.
x11_e2e_saver_process() {
  [ -n "$E2E_SAVER_PID" ] || e2e_fail "no saver is running"
  harness_running "$E2E_SAVER_PID" || e2e_fail "the saver's process was not found"
  echo "$E2E_SAVER_PID"
}

# True when another client can grab the pointer and the keyboard now.
x11_e2e_others_can_grab() {
  [ -x "${ORVALIE_GRAB_PROBE:-}" ] || e2e_fail "ORVALIE_GRAB_PROBE is not set"
  "$ORVALIE_GRAB_PROBE"
}
