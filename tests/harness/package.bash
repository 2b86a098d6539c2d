# shellcheck shell=bash
# shellcheck disable=SC2034 # PACKAGE_HOST_WINDOW and the like are for the scripts
# Harness of the package and host tests: scratch folders, a display, a
# window for the saver to draw into, and runs of orvalie with their exit
# status. Sourced by the tests/packaging/linux/*.sh scripts.
#
# ctest passes (tests/packaging/linux/CMakeLists.txt):
#   ORVALIE_PROGRAM     the built orvalie
#   ORVALIE_BUILD_DIR   the build tree (for cmake --install)
#   ORVALIE_DEB         the Debian package the package target makes
#   ORVALIE_DEB_VERSION its version (upstream-release)
#   ORVALIE_SOURCE_DIR  the source tree
#   ORVALIE_ARTIFACTS   folder for this test's screenshots and logs
# Without DISPLAY, tests that need one start a private Xvfb with openbox.

PACKAGE_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The end-to-end harness (e2e_fail, e2e_note, screenshots, input) and the
# leaf-picture check.
# shellcheck source=common.bash
source "$PACKAGE_LIB_DIR/common.bash"
# shellcheck source=leaves_checks.bash
source "$PACKAGE_LIB_DIR/leaves_checks.bash"

PACKAGE_SCRATCH=
PACKAGE_OWN_DISPLAY=0
PACKAGE_CHILD_PIDS=()
PACKAGE_CLEANUPS=()

# Makes the scratch folder and the artifact folder, arranges the clean-up.
package_setup() {
  ORVALIE_ARTIFACTS=${ORVALIE_ARTIFACTS:-$(mktemp -d)}
  mkdir -p "$ORVALIE_ARTIFACTS"
  rm -f "$ORVALIE_ARTIFACTS"/run-*
  PACKAGE_SCRATCH=$(mktemp -d)
  # The saver keeps its settings here, never in the user's own.
  export XDG_CONFIG_HOME=$PACKAGE_SCRATCH/config
  trap package_cleanup EXIT
}

package_cleanup() {
  local pid step
  package_stop_program
  for step in "${PACKAGE_CLEANUPS[@]}"; do
    eval "$step" || true
  done
  for pid in "${PACKAGE_CHILD_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ "$PACKAGE_OWN_DISPLAY" = 1 ]; then
    xsession_stop
    PACKAGE_OWN_DISPLAY=0
  fi
  [ -z "$PACKAGE_SCRATCH" ] || rm -rf "$PACKAGE_SCRATCH"
}

package_require() {
  local name
  for name in "$@"; do
    [ -n "${!name:-}" ] || e2e_fail "$name is not set"
  done
}

# Uses DISPLAY, or starts a private X server with the given xsession_start
# arguments when it is unset (or when PACKAGE_PRIVATE_DISPLAY=1).
package_display() {
  if [ -z "${DISPLAY:-}" ] || [ "${PACKAGE_PRIVATE_DISPLAY:-0}" = 1 ]; then
    xsession_start "$@" || e2e_fail "could not start a private X display"
    PACKAGE_OWN_DISPLAY=1
  fi
}

# Starts a plain top-level window, as a host makes one, and sets
# PACKAGE_HOST_WINDOW to its id. (Not in a command substitution: its
# subshell would keep the window's client from the clean-up.)
PACKAGE_HOST_WINDOW=
package_host_window() {
  local geometry=${1:-320x240+0+0} log
  log=$(mktemp -p "$PACKAGE_SCRATCH" xev.XXXXXX)
  xev -geometry "$geometry" -name orvalie-test-host >"$log" 2>&1 &
  PACKAGE_CHILD_PIDS+=("$!")
  local tries=0
  until grep -q 'Outer window is' "$log"; do
    [ $tries -lt 100 ] || e2e_fail "the host window did not appear"
    sleep 0.05
    tries=$((tries + 1))
  done
  # "Outer window is 0x1a00001, inner window is 0x1a00002"
  PACKAGE_HOST_WINDOW=$(sed -n 's/^Outer window is \(0x[0-9a-fA-F]*\),.*/\1/p' "$log" | head -n 1)
}

# Fails if orvalie shows a window of its own at the top level (a child of
# the root window): run by a host, it draws into the host's window.
package_expect_no_toplevel_window() {
  local window
  for window in $(xdotool search --onlyvisible --class '^orvalie$' 2>/dev/null || true); do
    if xwininfo -id "$window" -tree | grep -q '^ *Parent window id: .*(the root window)'; then
      e2e_fail "orvalie shows a top-level window of its own ($window) instead of drawing into the host's"
    fi
  done
}

# Fails unless the screen shows leaves on black within SECONDS (the leaves
# need a moment to come near from the depth), while the program runs
# (RUNNING_CHECK fails when it does not; package_expect_running by default).
# The last picture stays in the artifacts as NAME.png.
package_expect_leaves() {
  local name=$1 seconds=$2 running_check=${3:-package_expect_running} deadline
  deadline=$(package_deadline "$seconds")
  while :; do
    e2e_screenshot "$name" >/dev/null
    (leaves_expect_leaves_on_black "$E2E_SCREENSHOT") >/dev/null 2>&1 && break
    "$running_check"
    [ "$(date +%s%N)" -lt "$deadline" ] || break
    sleep 0.5
  done
  leaves_expect_leaves_on_black "$E2E_SCREENSHOT"
}

# Prints the clock, in nanoseconds, SECONDS (a decimal) from now.
package_deadline() {
  echo $(($(date +%s%N) + $(awk -v s="$1" 'BEGIN { printf "%.0f", s * 1000000000 }')))
}

# Waits up to SECONDS for FILE to hold something; fails with MESSAGE if it
# does not.
package_wait_for_file() {
  local file=$1 seconds=$2 message=$3 deadline
  deadline=$(package_deadline "$seconds")
  until [ -s "$file" ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || e2e_fail "$message"
    sleep 0.01
  done
}

PACKAGE_PID=
PACKAGE_STATUS=

PACKAGE_RUNS=0
PACKAGE_OUTPUT=

# Starts PROGRAM ARGS... in the background, its output in the artifacts'
# run-N.log (PACKAGE_OUTPUT); package_expect_exit collects its status.
package_start() {
  [ -z "$PACKAGE_PID" ] || e2e_fail "a program is already running (pid $PACKAGE_PID)"
  PACKAGE_RUNS=$((PACKAGE_RUNS + 1))
  PACKAGE_OUTPUT=$ORVALIE_ARTIFACTS/run-$PACKAGE_RUNS.log
  echo "$*" >"$ORVALIE_ARTIFACTS/run-$PACKAGE_RUNS.command"
  : >"$PACKAGE_OUTPUT"
  harness_start_program "$PACKAGE_OUTPUT" "$PACKAGE_OUTPUT" "$@"
  PACKAGE_PID=$HARNESS_PROGRAM_PID
}

# Prints the pid of the program that package_start started, while it runs.
package_program_pid() {
  if package_running; then echo "$PACKAGE_PID"; fi
}

# True while the program runs.
package_running() {
  harness_running "$PACKAGE_PID"
}

# Fails if the program has ended.
package_expect_running() {
  package_running && return 0
  package_wait_exit 0
  e2e_fail "the program ended with status $PACKAGE_STATUS while it should run (see $(basename "$PACKAGE_OUTPUT"))"
}

# Sends SIGNAL to the running program.
package_signal() {
  local pid
  pid=$(package_program_pid)
  [ -n "$pid" ] || e2e_fail "the program is not running"
  kill -s "$1" "$pid"
}

# Waits up to SECONDS for the program to end (failing if it does not);
# sets PACKAGE_STATUS.
package_wait_exit() {
  local seconds=$1
  harness_wait_status "$PACKAGE_PID" "$seconds" || e2e_fail "the program did not end within $seconds s"
  PACKAGE_STATUS=$HARNESS_STATUS
  PACKAGE_PID=
}

# Fails unless the program ends within SECONDS with status EXPECTED.
package_expect_exit() {
  local expected=$1 seconds=$2
  package_wait_exit "$seconds"
  [ "$PACKAGE_STATUS" = "$expected" ] ||
    e2e_fail "the program ended with status $PACKAGE_STATUS, expected $expected (see $(basename "$PACKAGE_OUTPUT"))"
}

package_stop_program() {
  [ -n "$PACKAGE_PID" ] || return 0
  kill -9 "$PACKAGE_PID" 2>/dev/null || true
  wait "$PACKAGE_PID" 2>/dev/null || true
  PACKAGE_PID=
}
