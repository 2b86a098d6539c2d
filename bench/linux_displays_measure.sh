#!/usr/bin/env bash
# The native saver on its two displays side by side, in one run, with 50
# leaves, at 1920 x 1080 and 3840 x 2160 (ORVALIE_MEASURE_SIZES="WxH ..."
# chooses others): on a private Xvfb (24 bits) with openbox, and as a
# Wayland client of a private headless sway 1.7 (one output of that size,
# its bar shown; a fresh Xvfb and sway for each size), from the native
# build (made first):
#   - over 3 interleaved rounds (X11, Wayland, then again), 10 s each after
#     2 s of settling: processor time as % of one core, the saver's own,
#     its display server's (Xvfb, sway) and their total, and the saver's
#     resident memory (VmRSS); the median and the spread (min-max); with
#     ORVALIE_MEASURE_BEFORE=PATH another build of the saver (an earlier
#     version) is measured in the same rounds on both displays;
#   - processor time over 10 s after the cut-off (NbSec0CPU=1), and on
#     Wayland over 10 s with the output turned off (swaymsg output dpms off;
#     sway 1.7 headless still answers frame callbacks then) and on weston
#     10 headless asleep (its output off: it answers none);
#   - on Wayland, what a second, black output costs: VmRSS with a second
#     output of the same size less VmRSS with one (at the first size);
#   - input to surfaces gone, median and 99th percentile over RUNS runs
#     (default 20), at the first size: on X11 an XTest pointer motion to
#     the UnmapNotify of the saver's window (x11_close_latency) and to the
#     process's exit; on Wayland a motion of the Wayland tests' virtual
#     pointer to the process's exit (the compositor drops a client's
#     surfaces when it goes; no other client can see a layer surface unmap).
#   bench/linux_displays_measure.sh [RUNS]
# Run as root (sway runs as uid 65534, as in the tests). Not run by the
# tests. Logs and the settings stay in build/native/bench/linux_displays/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
runs=${1:-20}
rounds=3
read -r -a sizes <<<"${ORVALIE_MEASURE_SIZES:-1920x1080 3840x2160}"
# The Wayland tests' compositor harness (sway headless, the virtual input).
compositor_harness=$root/tests/harness/compositor.bash

# shellcheck source=native_measure.bash
source bench/native_measure.bash
build_native linux_displays x11_close_latency exit_latency virtual_input
x11_latency_tool=$build/bench/x11_close_latency
exit_latency_tool=$build/bench/exit_latency
virtual_input=$(find "$build/tests" -name virtual_input -type f -perm -u+x | head -n 1)
[ -x "$virtual_input" ] || { echo "no virtual_input in $build/tests" >&2; exit 1; }
savers=(orvalie)
if [ -n "${ORVALIE_MEASURE_BEFORE:-}" ]; then
  [ -x "$ORVALIE_MEASURE_BEFORE" ] || { echo "no saver at $ORVALIE_MEASURE_BEFORE" >&2; exit 1; }
  savers+=(orvalie-before)
fi
this_saver=$ORVALIE_BIN
# shellcheck source=../tests/harness/native.bash
source tests/harness/native.bash
# shellcheck source=../tests/harness/compositor.bash
source "$compositor_harness"
e2e_setup
trap 'input_stop; e2e_cleanup; compositor_stop' EXIT
unset DISPLAY WAYLAND_DISPLAY
logs=$ORVALIE_ARTIFACTS

# Processor time of the saver and of its display server over SECONDS, as
# "SAVER% SERVER% TOTAL%" of one core.
cpu_over() {
  local seconds=$1 server=$2 saver saver_before server_before
  saver=$(x11_e2e_saver_process)
  saver_before=$(cpu_ns "$saver")
  server_before=$(cpu_ns "$server")
  sleep "$seconds"
  awk -v a=$(($(cpu_ns "$saver") - saver_before)) -v b=$(($(cpu_ns "$server") - server_before)) -v s="$seconds" \
    'BEGIN { printf "%.2f %.2f %.2f\n", 100 * a / 1e9 / s, 100 * b / 1e9 / s, 100 * (a + b) / 1e9 / s }'
}

rss_mib() {
  awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# What differs between the displays: how the saver is started, how to know
# that it covers the screen, the input that ends it, and one latency run
# (the saver's pid given; prints "window-gone exit" in milliseconds, "-"
# where a display gives no figure).
start_on_x11() {
  e2e_move_mouse $((width / 2)) $((height / 2))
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
  input_say move $((width / 2)) $((height / 2)) "$width" "$height"
  ORVALIE_BACKEND=wayland e2e_start_saver /s
  local tries=0
  # Covered when sway's bar (red, at the top) is black.
  until output_shot HEADLESS-1 "$logs/start.png" 2>/dev/null &&
    [ "$(pixel "$logs/start.png" 500 5)" = "0,0,0" ]; do
    [ $tries -lt 100 ] || e2e_fail "the saver did not cover sway's output within 10 s"
    sleep 0.1
    tries=$((tries + 1))
  done
}
end_on_wayland() {
  input_say move $((width / 2 + 50)) $((height / 2 + 20)) "$width" "$height"
}
# exit_latency writes the motion to virtual_input's command pipe (the
# coprocess of compositor.bash's input_start) and times the exit; the
# client's answer is read afterwards.
latency_on_wayland() {
  local gone answer
  gone=$("$exit_latency_tool" "$1" "move $((500 + RANDOM % 50)) 300 $width $height" 2>&1 >&"${VIRTUAL_INPUT[1]}") ||
    { echo "$gone" >&2; return 1; }
  read -r -t 10 answer <&"${VIRTUAL_INPUT[0]}" || answer=
  [ "$answer" = ok ] || { echo "virtual input: '$answer'" >&2; return 1; }
  echo "- $gone"
}

server_of() {
  if [ "$1" = x11 ]; then echo "$XSESSION_XVFB_PID"; else echo "$COMPOSITOR_PID"; fi
}

# Sets FIGURES to "SAVER% SERVER% TOTAL% VMRSS" of SAVER on DISPLAY,
# animating.
FIGURES=
measure_animating() {
  local display=$1 saver=$2
  e2e_write_settings "Nombre=50" "NbSec0CPU=0"
  if [ "$saver" = orvalie-before ]; then ORVALIE_BIN=$ORVALIE_MEASURE_BEFORE; else ORVALIE_BIN=$this_saver; fi
  "start_on_$display"
  sleep 2
  FIGURES="$(cpu_over 10 "$(server_of "$display")") $(rss_mib "$(x11_e2e_saver_process)")"
  "end_on_$display"
  e2e_expect_exit 0 5
  ORVALIE_BIN=$this_saver
}

row() {
  printf '%-26s | %-20s | %-20s | %-20s | %s\n' "$@"
}

# The displays at SIZE, the first one also with the black output and the
# latencies; prints its table.
measure_size() {
  local size=$1 first=$2 round display saver key cells column
  width=${size%x*} height=${size#*x}
  xsession_start "$size" || e2e_fail "could not start Xvfb at $size"
  E2E_OWN_DISPLAY=1
  sway_start 1 "output HEADLESS-1 resolution $size position 0 0" || e2e_fail "could not start sway"
  input_start "$virtual_input" || e2e_fail "no virtual pointer on sway"
  declare -A figures_of=()
  for ((round = 1; round <= rounds; round++)); do
    for saver in "${savers[@]}"; do
      for display in x11 wayland; do
        echo "linux_displays_measure: $size, round $round, $saver on $display" >&2
        measure_animating "$display" "$saver"
        echo "$size round $round $saver $display: $FIGURES (load $(cut -d' ' -f1-3 /proc/loadavg))" >>"$logs/rounds.log"
        figures_of[$saver-$display]+="$FIGURES"$'\n'
      done
    done
  done

  local halted_x11 halted_wayland off
  e2e_write_settings "Nombre=50" "NbSec0CPU=1"
  start_on_x11
  sleep 3
  halted_x11=$(cpu_over 10 "$XSESSION_XVFB_PID")
  end_on_x11
  e2e_expect_exit 0 5
  start_on_wayland
  sleep 3
  halted_wayland=$(cpu_over 10 "$COMPOSITOR_PID")
  end_on_wayland
  e2e_expect_exit 0 5
  e2e_write_settings "Nombre=50" "NbSec0CPU=0"
  start_on_wayland
  sleep 2
  swaymsg -q output HEADLESS-1 dpms off
  sleep 1
  off=$(cpu_over 10 "$COMPOSITOR_PID")
  swaymsg -q output HEADLESS-1 dpms on
  end_on_wayland
  e2e_expect_exit 0 5

  local latencies=() run one_output two_outputs
  if [ "$first" = 1 ]; then
    for display in x11 wayland; do
      latencies=()
      for ((run = 1; run <= runs; run++)); do
        "start_on_$display"
        # Somewhere in the frame cycle, not just after the start.
        sleep "0.$((RANDOM % 5 + 3))"
        latencies+=("$("latency_on_$display" "$(x11_e2e_saver_process)")") ||
          e2e_fail "$display run $run: no latency measured"
        e2e_expect_exit 0 5
      done
      printf '%s\n' "${latencies[@]}" >"$logs/latencies-$display.txt"
    done
  fi
  input_stop
  compositor_stop

  # An output nobody sees: weston asleep (its idle time past, its output
  # off) answers no frame callback. It idles 2 s after the start, then
  # fades out for about as long.
  local asleep
  weston_start "$width" "$height" 1 2 || e2e_fail "could not start weston"
  ORVALIE_BACKEND=wayland e2e_start_saver /s
  sleep 8
  asleep=$(cpu_over 10 "$COMPOSITOR_PID")
  kill -TERM "$(x11_e2e_saver_process)"
  e2e_expect_exit 0 5
  compositor_stop

  if [ "$first" = 1 ]; then
    # The same saver over one output and over two: what the black one costs.
    sway_start 2 "output HEADLESS-1 resolution $size position 0 0" \
      "output HEADLESS-2 resolution $size position $width 0" || e2e_fail "could not start sway"
    input_start "$virtual_input" || e2e_fail "no virtual pointer on sway"
    start_on_wayland
    sleep 2
    two_outputs=$(rss_mib "$(x11_e2e_saver_process)")
    end_on_wayland
    e2e_expect_exit 0 5
    input_stop
    compositor_stop
  fi
  xsession_stop
  E2E_OWN_DISPLAY=0

  echo
  echo "$size, 50 leaves; median (min-max) over $rounds interleaved rounds of 10 s"
  row "" "saver, % of a core" "server, %" "total, %" "saver's VmRSS, MiB"
  for saver in "${savers[@]}"; do
    for display in x11 wayland; do
      key=$saver-$display
      cells=()
      for column in 1 2 3 4; do
        cells+=("$(awk -v c=$column 'NF { print $c }' <<<"${figures_of[$key]}" | median_spread)")
      done
      row "$saver on $display" "${cells[@]}"
    done
  done
  read -r -a cells <<<"$halted_x11"
  row "orvalie on x11, cut-off" "${cells[0]}" "${cells[1]}" "${cells[2]}" "-"
  read -r -a cells <<<"$halted_wayland"
  row "orvalie on wayland, cut-off" "${cells[0]}" "${cells[1]}" "${cells[2]}" "-"
  read -r -a cells <<<"$off"
  row "orvalie on wayland, off" "${cells[0]}" "${cells[1]}" "${cells[2]}" "-"
  read -r -a cells <<<"$asleep"
  row "orvalie on weston, asleep" "${cells[0]}" "${cells[1]}" "${cells[2]}" "-"
  if [ "$first" = 1 ]; then
    one_output=$(awk 'NF { print $4 }' <<<"${figures_of[orvalie-wayland]}" | median_spread)
    echo "a second, black output of $size: VmRSS $two_outputs MiB against ${one_output%% *} MiB with one"
    for display in x11 wayland; do
      echo "input to window gone on $display ($runs runs): $(awk '{ print $1 }' "$logs/latencies-$display.txt" | summary)"
      echo "input to process exit on $display: $(awk '{ print $2 }' "$logs/latencies-$display.txt" | summary)"
    done
  fi
}

table=$logs/table.txt
{
  echo "orvalie /s on X11 (Xvfb, openbox) and Wayland (sway 1.7 headless, pixman)"
  echo "($(nproc) cores, $(uname -r), load at the start $(cut -d' ' -f1-3 /proc/loadavg))"
} >"$table"
first=1
for size in "${sizes[@]}"; do
  measure_size "$size" "$first" >>"$table"
  first=0
done
cat "$table"
