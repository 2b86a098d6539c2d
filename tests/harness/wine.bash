# The Wine runner of the end-to-end tests: runs the real Orvalie.scr under
# Wine on an X display and checks what a user sees, over the shared
# harness (common.bash) and its leaf-picture checks. Sourced by the
# tests/e2e/win32/*.sh scripts, the installer's test and scripts/run.sh.
#
# ctest passes (tests/e2e/win32/CMakeLists.txt):
#   ORVALIE_SCR          the saver executable
#   ORVALIE_WINEPREFIX   the build's Wine prefix
#   ORVALIE_ARTIFACTS    folder for this test's screenshots and logs
#   ORVALIE_ARCH         win32 or win64

# shellcheck source=common.bash
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"
# shellcheck source=leaves_checks.bash
source "$E2E_HARNESS_DIR/leaves_checks.bash"

E2E_WINE_RUN=$(cd "$E2E_HARNESS_DIR/../../scripts" && pwd)/wine-run

# Checks the test's environment, sets up Wine and the artifact folder, and
# arranges the clean-up. Every test script calls it first.
e2e_setup() {
  [ -n "${ORVALIE_SCR:-}" ] || e2e_fail "ORVALIE_SCR is not set"
  [ -f "$ORVALIE_SCR" ] || e2e_fail "the saver $ORVALIE_SCR does not exist"
  [ -n "${ORVALIE_WINEPREFIX:-}" ] || e2e_fail "ORVALIE_WINEPREFIX is not set"
  ORVALIE_ARTIFACTS=${ORVALIE_ARTIFACTS:-$(mktemp -d)}
  mkdir -p "$ORVALIE_ARTIFACTS"
  # Wine names the WM_CLASS of a program's windows after its executable,
  # in lower case: "orvalie.scr".
  local executable
  executable=$(basename "$ORVALIE_SCR" | tr '[:upper:]' '[:lower:]')
  E2E_SAVER_CLASS="^${executable//./\\.}\$"
  e2e_wine_env "$ORVALIE_WINEPREFIX"
  trap e2e_cleanup EXIT
  # The tests share the prefix's WIN.INI: each starts with the saver's
  # defaults and leaves none of its settings behind.
  [ "$E2E_KEEP_SETTINGS" = 1 ] || e2e_clear_settings
}

e2e_wine_env() {
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree=;mshtml="
}

# --- the saver process ------------------------------------------------------

# Starts the saver in the background with the given arguments as
# E2E_SAVER_PID, the Wine process itself (wine-run execs it). Its output
# goes to saver.log in the artifact folder.
e2e_start_saver() {
  e2e_ensure_display
  [ -z "$E2E_SAVER_PID" ] || e2e_fail "a saver is already running (pid $E2E_SAVER_PID)"
  E2E_SAVER_STATUS=
  E2E_WINDOW=
  local log=$ORVALIE_ARTIFACTS/saver.log
  harness_start_program "$log" "$log" "$E2E_WINE_RUN" "$WINEPREFIX" "$ORVALIE_SCR" "$@"
  E2E_SAVER_PID=$HARNESS_PROGRAM_PID
  e2e_note "started $(basename "$ORVALIE_SCR") $* (pid $E2E_SAVER_PID)"
}

# --- WIN.INI -----------------------------------------------------------------

e2e_win_ini() {
  echo "$WINEPREFIX/drive_c/windows/win.ini"
}

# Writes the saver's section with the given KEY=VALUE pairs (nothing else),
# as Windows writes WIN.INI, with CR LF line ends.
e2e_write_settings() {
  local ini pair
  ini=$(e2e_win_ini)
  e2e_clear_settings
  {
    printf '[%s]\r\n' "$E2E_PROFILE_SECTION"
    for pair in "$@"; do
      printf '%s\r\n' "$pair"
    done
  } >>"$ini"
}
