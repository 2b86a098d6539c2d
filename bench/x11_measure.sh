#!/usr/bin/env bash
# The native saver's figures, on a private Xvfb (1024 x 768, 24 bits) with
# openbox, from the native build (made first):
#   - processor time while animating 50 leaves, over 10 s, as % of one core;
#   - processor time over 10 s after the cut-off (NbSec0CPU=1);
#   - input to window gone: from an XTest pointer motion to the UnmapNotify
#     of the saver's window seen by a watching client, median and 99th
#     percentile over RUNS runs (default 30);
#   - resident memory (VmRSS, VmHWM) in saver mode, 50 leaves.
#   bench/x11_measure.sh [RUNS]
# Not run by the tests. Logs and the settings stay in
# build/native/bench/x11_measure/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
runs=${1:-30}

cmake --preset native >/dev/null
cmake --build --preset native --target orvalie_saver x11_close_latency >/dev/null

export ORVALIE_BIN=$root/build/native/app/orvalie
export ORVALIE_ARTIFACTS=$root/build/native/bench/x11_measure
latency_tool=$root/build/native/bench/x11_close_latency
# shellcheck source=../tests/harness/native.bash
source tests/harness/native.bash
e2e_setup
unset DISPLAY
xsession_start 1024x768 || e2e_fail "could not start Xvfb"
E2E_OWN_DISPLAY=1
hertz=$(getconf CLK_TCK)

# Processor time of the running saver over SECONDS, in % of one core.
cpu_percent_over() {
  local seconds=$1 before after
  before=$(leaves_saver_cpu_ticks)
  sleep "$seconds"
  after=$(leaves_saver_cpu_ticks)
  awk -v ticks=$((after - before)) -v hz="$hertz" -v s="$seconds" \
    'BEGIN { printf "%.1f%% (%d ticks in %d s)\n", 100 * ticks / hz / s, ticks, s }'
}

end_saver() {
  e2e_move_mouse
  e2e_expect_exit 0 5
}

e2e_write_settings "Nombre=50" "NbSec0CPU=0"
e2e_move_mouse 512 384
e2e_start_saver /s
e2e_wait_fullscreen_window 20
sleep 2
animating=$(cpu_percent_over 10)
pid=$(x11_e2e_saver_process)
rss=$(awk '/^VmRSS:/ { print $2 " " $3 }' "/proc/$pid/status")
hwm=$(awk '/^VmHWM:/ { print $2 " " $3 }' "/proc/$pid/status")
end_saver

e2e_write_settings "Nombre=50" "NbSec0CPU=1"
e2e_move_mouse 512 384
e2e_start_saver /s
e2e_wait_fullscreen_window 20
sleep 3
halted=$(cpu_percent_over 10)
end_saver

e2e_write_settings "Nombre=50" "NbSec0CPU=0"
latencies=()
for ((run = 1; run <= runs; run++)); do
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  # Somewhere in the frame cycle, not just after the start.
  sleep "0.$((RANDOM % 5 + 3))"
  latencies+=("$("$latency_tool")") || e2e_fail "run $run: no latency measured"
  e2e_expect_exit 0 5
done
latency=$(printf '%s\n' "${latencies[@]}" | sort -n | awk '
  { v[NR] = $1 }
  END {
    median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    p99 = v[int(0.99 * NR + 0.999999)]  # nearest rank
    printf "median %.1f ms, 99th percentile %.1f ms, max %.1f ms (%d runs)\n", median, p99, v[NR], NR
  }')

cat <<REPORT
orvalie at 1024x768 on Xvfb with openbox, 50 leaves ($(nproc) cores, $(uname -r))
processor while animating, 10 s: $animating
processor after the cut-off, 10 s: $halted
input to window gone (XTest motion to UnmapNotify): $latency
resident memory while animating: VmRSS $rss, VmHWM $hwm
REPORT
