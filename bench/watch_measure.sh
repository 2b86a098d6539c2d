#!/usr/bin/env bash
# orvalie --watch on a private Xvfb with openbox and a private session bus,
# from the native build (made first):
#   - its wake-ups a second (voluntary context switches of all its threads,
#     /proc/PID/task/*/status) and processor time over SECONDS (default 60)
#     while the user is active (a pointer move every half second) and while
#     the user is idle and the saver not yet due (timeout 600 s);
#   - from the timeout to the saver's full-screen window on the screen
#     (timeout 2 s, measured from the last input, the window looked for
#     every 10 ms or so: its first map, not its first frame),
#     median and maximum over RUNS runs (default 5).
#   bench/watch_measure.sh [SECONDS [RUNS]]
# Not run by the tests. Logs stay in build/native/bench/watch/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
seconds=${1:-60}
runs=${2:-5}

# shellcheck source=native_measure.bash
source bench/native_measure.bash
build_native watch
# shellcheck source=../tests/harness/native.bash
source tests/harness/native.bash
e2e_setup
unset DISPLAY WAYLAND_DISPLAY
xsession_start 1024x768 || e2e_fail "could not start Xvfb"
E2E_OWN_DISPLAY=1
export XDG_RUNTIME_DIR=$ORVALIE_ARTIFACTS/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$ORVALIE_ARTIFACTS/bus.address" \
  4>"$ORVALIE_ARTIFACTS/bus.pid"
bus_pid=$(cat "$ORVALIE_ARTIFACTS/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$ORVALIE_ARTIFACTS/bus.address")
export DBUS_SESSION_BUS_ADDRESS
trap 'e2e_cleanup; kill "$bus_pid" 2>/dev/null || true' EXIT

# Wake-ups a second and processor milliseconds over the run, while the
# given command runs in the background (empty: nothing).
measure() {
  local name=$1 activity=$2 pid w0 c0 w1 c1 driver=
  e2e_move_mouse
  e2e_start_saver --watch --timeout 600
  pid=$E2E_SAVER_PID
  sleep 2
  if [ -n "$activity" ]; then
    bash -c "$activity" &
    driver=$!
  fi
  w0=$(wakeups "$pid") c0=$(cpu_ns "$pid")
  sleep "$seconds"
  w1=$(wakeups "$pid") c1=$(cpu_ns "$pid")
  [ -z "$driver" ] || kill "$driver"
  usage_line "$name" $((w1 - w0)) $((c1 - c0)) "$seconds"
  kill -TERM "$pid"
  e2e_expect_exit 0 5
}

measure "user active (moves 2/s)" "while :; do xdotool mousemove_relative 3 0; sleep 0.5; done"
measure "idle, saver not yet due" ""

times=()
for _ in $(seq "$runs"); do
  e2e_start_saver --watch --timeout 2
  sleep 0.5
  e2e_move_mouse
  start=$(date +%s%N)
  deadline=$((start + 10000000000))
  until [ -n "$(e2e_saver_windows)" ]; do
    [ "$(date +%s%N)" -lt "$deadline" ] || e2e_fail "no saver window 10 s after the last input"
    sleep 0.01
  done
  end=$(date +%s%N)
  times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) / 1e6 - 2000 }')")
  kill -TERM "$E2E_SAVER_PID"
  e2e_expect_exit 0 5
  e2e_wait_no_window 5 || true
done
echo "timeout to the saver's window: $(printf '%s\n' "${times[@]}" | summary)"
