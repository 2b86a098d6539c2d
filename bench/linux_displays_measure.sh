#!/usr/bin/env bash
# The native saver on its two displays side by side, in one run, at
# 1024 x 768 with 50 leaves: on a private Xvfb (24 bits) with openbox, and
# as a Wayland client of a private headless sway 1.7 (one output, its bar
# shown), from the native build (made first):
#   - processor time while animating, over 10 s, as % of one core, the
#     saver's own and its display server's (Xvfb, sway);
#   - processor time over 10 s after the cut-off (NbSec0CPU=1);
#   - resident memory (VmRSS, VmHWM) while animating;
#   - input to surfaces gone, median and 99th percentile over RUNS runs
#     (default 30): on X11 an XTest pointer motion to the UnmapNotify of the
#     saver's window (x11_close_latency) and to the process's exit; on
#     Wayland a motion of the Wayland tests' virtual pointer to the
#     process's exit (the compositor drops a client's surfaces when it goes;
#     no other client can see a layer surface unmap).
#   bench/linux_displays_measure.sh [RUNS]
# Run as root (sway runs as uid 65534, as in the tests). Not run by the
# tests. Logs and the settings stay in build/native/bench/linux_displays/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
runs=${1:-30}
# The Wayland tests' compositor harness (sway headless, the virtual input).
compositor_harness=$root/tests/harness/compositor.bash

# shellcheck source=native_measure.bash
source bench/native_measure.bash
build_native linux_displays x11_close_latency exit_latency virtual_input
x11_latency_tool=$build/bench/x11_close_latency
exit_latency_tool=$build/bench/exit_latency
virtual_input=$(find "$build/tests" -name virtual_input -type f -perm -u+x | head -n 1)
[ -x "$virtual_input" ] || { echo "no virtual_input in $build/tests" >&2; exit 1; }
# shellcheck source=../tests/harness/native.bash
source tests/harness/native.bash
# shellcheck source=../tests/harness/compositor.bash
source "$compositor_harness"
e2e_setup
trap 'e2e_cleanup; compositor_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY
xsession_start 1024x768 || e2e_fail "could not start Xvfb"
E2E_OWN_DISPLAY=1
sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0" ||
  e2e_fail "could not start sway"
input_start "$virtual_input" || e2e_fail "no virtual pointer on sway"
hertz=$(getconf CLK_TCK)

# Processor time of the saver and of its display server over SECONDS, as
# "SAVER% SERVER%" of one core.
cpu_percent_over() {
  local seconds=$1 server=$2 saver saver_before server_before
  saver=$(x11_e2e_saver_process)
  saver_before=$(cpu_ticks "$saver")
  server_before=$(cpu_ticks "$server")
  sleep "$seconds"
  awk -v a=$(($(cpu_ticks "$saver") - saver_before)) -v b=$(($(cpu_ticks "$server") - server_before)) \
    -v hz="$hertz" -v s="$seconds" \
    'BEGIN { printf "%.1f%% (%d ticks) %.1f%%\n", 100 * a / hz / s, a, 100 * b / hz / s }'
}

# What differs between the displays: how the saver is started, how to know
# that it covers the screen, the input that ends it, and one latency run
# (the saver's pid given; prints "window-gone exit" in milliseconds, "-"
# where a display gives no figure).
start_on_x11() {
  e2e_move_mouse 512 384
  ORVALIE_BACKEND=x11 e2e_start_saver /s
  e2e_wait_fullscreen_window 20
}
end_on_x11() {
  e2e_move_mouse
}
latency_on_x11() {
  "$x11_latency_tool" "$1"
}

start_on_wayland() {
  input_say move 512 384 1024 768
  ORVALIE_BACKEND=wayland e2e_start_saver /s
  local tries=0
  # Covered when sway's bar (red, at the top) is black.
  until output_shot HEADLESS-1 "$ORVALIE_ARTIFACTS/start.png" 2>/dev/null &&
    [ "$(pixel "$ORVALIE_ARTIFACTS/start.png" 500 5)" = "0,0,0" ]; do
    [ $tries -lt 100 ] || e2e_fail "the saver did not cover sway's output within 10 s"
    sleep 0.1
    tries=$((tries + 1))
  done
}
end_on_wayland() {
  input_say move 600 400 1024 768
}
# exit_latency writes the motion to virtual_input's command pipe (the
# coprocess of compositor.bash's input_start) and times the exit; the
# client's answer is read afterwards.
latency_on_wayland() {
  local gone answer
  gone=$("$exit_latency_tool" "$1" "move $((500 + RANDOM % 50)) 300 1024 768" 2>&1 >&"${VIRTUAL_INPUT[1]}") ||
    { echo "$gone" >&2; return 1; }
  read -r -t 10 answer <&"${VIRTUAL_INPUT[0]}" || answer=
  [ "$answer" = ok ] || { echo "virtual input: '$answer'" >&2; return 1; }
  echo "- $gone"
}

# Measures DISPLAY (x11 or wayland), whose server is process SERVER; sets
# the figures in the arrays below.
declare -A animating halted memory window_gone process_gone
measure() {
  local display=$1 server=$2 pid run latencies=()
  e2e_write_settings "Nombre=50" "NbSec0CPU=0"
  "start_on_$display"
  sleep 2
  animating[$display]=$(cpu_percent_over 10 "$server")
  pid=$(x11_e2e_saver_process)
  memory[$display]=$(awk '/^VmRSS:/ { rss = $2 } /^VmHWM:/ { hwm = $2 }
    END { printf "VmRSS %.1f MB, VmHWM %.1f MB", rss / 1000, hwm / 1000 }' "/proc/$pid/status")
  "end_on_$display"
  e2e_expect_exit 0 5

  e2e_write_settings "Nombre=50" "NbSec0CPU=1"
  "start_on_$display"
  sleep 3
  halted[$display]=$(cpu_percent_over 10 "$server")
  "end_on_$display"
  e2e_expect_exit 0 5

  e2e_write_settings "Nombre=50" "NbSec0CPU=0"
  for ((run = 1; run <= runs; run++)); do
    "start_on_$display"
    # Somewhere in the frame cycle, not just after the start.
    sleep "0.$((RANDOM % 5 + 3))"
    latencies+=("$("latency_on_$display" "$(x11_e2e_saver_process)")") ||
      e2e_fail "$display run $run: no latency measured"
    e2e_expect_exit 0 5
  done
  printf '%s\n' "${latencies[@]}" >"$ORVALIE_ARTIFACTS/latencies-$display.txt"
  window_gone[$display]=$(printf '%s\n' "${latencies[@]}" | awk '{ print $1 }' | summary)
  process_gone[$display]=$(printf '%s\n' "${latencies[@]}" | awk '{ print $2 }' | summary)
}

measure x11 "$XSESSION_XVFB_PID"
measure wayland "$COMPOSITOR_PID"

row() {
  printf '%-44s | %-36s | %s\n' "$1" "$2" "$3"
}
cat <<REPORT
orvalie /s, 50 leaves, 1024x768 ($(nproc) cores, $(uname -r)); $runs latency runs
$(row "" "X11 (Xvfb, openbox)" "Wayland (sway 1.7 headless)")
$(row "saver's processor, animating, 10 s" "${animating[x11]% *}" "${animating[wayland]% *}")
$(row "display server's processor, same 10 s" "${animating[x11]##* }" "${animating[wayland]##* }")
$(row "saver's processor after the cut-off, 10 s" "${halted[x11]% *}" "${halted[wayland]% *}")
$(row "resident memory, animating" "${memory[x11]}" "${memory[wayland]}")
$(row "input to window gone (X11: UnmapNotify)" "${window_gone[x11]}" "${window_gone[wayland]}")
$(row "input to process exit" "${process_gone[x11]}" "${process_gone[wayland]}")
REPORT
