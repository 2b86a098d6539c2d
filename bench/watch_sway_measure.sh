#!/usr/bin/env bash
# orvalie --watch on sway headless (its idle source org_kde_kwin_idle) with
# a private session bus, from the native build (made first):
#   - its wake-ups a second (voluntary context switches of all its threads)
#     and processor time over SECONDS (default 60) while the user is active
#     (a virtual pointer move every half second) and while the user is idle
#     and the saver not yet due (timeout 600 s);
#   - from the timeout to the saver's first frame on the output (timeout
#     2 s, measured from the last input; the output looked at with grim,
#     some 50 ms a look, until the bar's red is under the saver's black),
#     median and maximum over RUNS runs (default 5).
#   bench/watch_sway_measure.sh [SECONDS [RUNS]]
# Not run by the tests.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
seconds=${1:-60}
runs=${2:-5}

# shellcheck source=native_measure.bash
source bench/native_measure.bash
build_native watch --target virtual_input
ORVALIE_VIRTUAL_INPUT=$build/tests/support/wayland/virtual_input
# shellcheck source=../tests/harness/compositor.bash
source tests/harness/compositor.bash
test_begin sway
unset DISPLAY
sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0" || { echo "sway cannot start here"; exit 77; }
input_start
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid"
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS
trap 'kill "$(cat "$work/bus.pid")" 2>/dev/null || true; test_cleanup' EXIT

covered() {
  output_shot HEADLESS-1 "$work/shot.png" && [ "$(pixel "$work/shot.png" 500 5)" = "0,0,0" ]
}

measure() {
  local name=$1 active=$2 w0 c0 w1 c1 end x=100
  input_say move 10 10 1024 768
  probe_start "$ORVALIE_BIN" watch --watch --timeout 600
  sleep 2
  w0=$(wakeups "$probe_pid") c0=$(cpu_ns "$probe_pid")
  end=$(($(date +%s) + seconds))
  while [ "$(date +%s)" -lt "$end" ]; do
    if [ "$active" = yes ]; then
      x=$((x == 100 ? 103 : 100))
      input_say move "$x" 100 1024 768
    fi
    sleep 0.5
  done
  w1=$(wakeups "$probe_pid") c1=$(cpu_ns "$probe_pid")
  usage_line "$name" $((w1 - w0)) $((c1 - c0)) "$seconds"
  probe_end TERM
}

measure "user active (moves 2/s)" yes
measure "idle, saver not yet due" no

times=()
for _ in $(seq "$runs"); do
  probe_start "$ORVALIE_BIN" watch --watch --timeout 2
  sleep 0.5
  input_say move 10 10 1024 768
  start=$(date +%s%N)
  deadline=$((start + 10000000000))
  until covered; do
    [ "$(date +%s%N)" -lt "$deadline" ] || { echo "no saver 10 s after the last input"; exit 1; }
  done
  stop=$(date +%s%N)
  times+=("$(awk -v a="$start" -v b="$stop" 'BEGIN { printf "%.1f", (b - a) / 1e6 - 2000 }')")
  probe_end TERM
  input_say move 20 20 1024 768
  sleep 0.5
done
echo "timeout to the saver's first frame: $(printf '%s\n' "${times[@]}" | summary)"
