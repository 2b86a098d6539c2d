#!/usr/bin/env bash
# The native saver beside four of XScreenSaver's light hacks (fuzzyflakes,
# galaxy, popsquares, rocks, from xscreensaver-data and
# xscreensaver-data-extra), one after another on one private Xvfb (24
# bits) with openbox, at 1024 x 768, 1920 x 1080 and 3840 x 2160 (a fresh
# Xvfb for each size; ORVALIE_MEASURE_SIZES="WxH ..." chooses others):
#   - interleaved over 3 rounds (orvalie, the hacks, then again), each run
#     10 s after 2 s of settling: the program's processor time (utime +
#     stime) as % of one core, the X server's over the same seconds, their
#     total, the program's wake-ups a second (voluntary context switches
#     of all its threads), and frames a second, counted by a watching
#     client through the DAMAGE extension (x11_frame_rate); the median and
#     the spread (min-max) over the rounds; with
#     ORVALIE_MEASURE_BEFORE=PATH another build of the saver (an earlier
#     version, from bench/earlier_version_compare.sh) is measured in the
#     same rounds, as "orvalie-before";
#   - orvalie after its cut-off (NbSec0CPU=1, from 3 s after the start):
#     the same figures;
#   - orvalie's input to window gone: an XTest pointer motion to the
#     UnmapNotify of its window (x11_close_latency), median and 99th
#     percentile over RUNS runs (default 20).
# orvalie runs as the tests run it (/s, 50 leaves, settings in a scratch
# $XDG_CONFIG_HOME); it takes nice 19 and the idle scheduling policy
# itself. The hacks run as XScreenSaver's default programs list runs them,
# with -root and their own default options, drawing on the root window,
# under the same scheduling: chrt --idle 0 nice -n 19. The frame counter is
# first checked on a stand-in drawing at known rates (x11_paced_drawer).
#   bench/peers_measure.sh [RUNS]
# Run as root, by hand; not run by the tests. Logs stay in
# build/native/bench/peers/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
latency_runs=${1:-20}
rounds=3
settle_seconds=2
measured_seconds=10
read -r -a sizes <<<"${ORVALIE_MEASURE_SIZES:-1024x768 1920x1080 3840x2160}"
peers=(fuzzyflakes galaxy popsquares rocks)
savers=(orvalie)
if [ -n "${ORVALIE_MEASURE_BEFORE:-}" ]; then
  [ -x "$ORVALIE_MEASURE_BEFORE" ] || { echo "no saver at $ORVALIE_MEASURE_BEFORE" >&2; exit 1; }
  savers+=(orvalie-before)
fi
hacks=/usr/libexec/xscreensaver
for peer in "${peers[@]}"; do
  [ -x "$hacks/$peer" ] || { echo "no $hacks/$peer (xscreensaver-data, xscreensaver-data-extra)" >&2; exit 1; }
done

# shellcheck source=native_measure.bash
source bench/native_measure.bash
build_native peers x11_close_latency x11_frame_rate x11_paced_drawer
latency_tool=$build/bench/x11_close_latency
frame_counter=$build/bench/x11_frame_rate
paced_drawer=$build/bench/x11_paced_drawer
# shellcheck source=../tests/harness/native.bash
source tests/harness/native.bash
e2e_setup
logs=$ORVALIE_ARTIFACTS

# What runs besides the saver, ended by the clean-up whatever happens.
PEER_PID=
COUNTER_PID=
DRAWER_PID=
end_helpers() {
  local pid
  for pid in $PEER_PID $COUNTER_PID $DRAWER_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  PEER_PID=
  COUNTER_PID=
  DRAWER_PID=
}
trap 'end_helpers; e2e_cleanup' EXIT
trap 'exit 130' INT TERM
unset DISPLAY

# "PROGRAM_NS SERVER_NS WAKEUPS NANOSECONDS" of process PID now.
sample() {
  echo "$(cpu_ns "$1") $(cpu_ns "$XSESSION_XVFB_PID") $(wakeups "$1") $(date +%s%N)"
}

# Measures process PID, whose frames land in the window of class TARGET
# (or root), for measured_seconds; sets FIGURES to
# "CPU% SERVER% TOTAL% WAKEUPS/S FRAMES/S". (Results go in variables, not through
# command substitutions, so that what they start stays known to the
# clean-up.)
FIGURES=
measure_running() {
  local pid=$1 target=$2 name=$3 before after frames
  "$frame_counter" "$measured_seconds" "$target" >"$logs/frames.out" 2>>"$logs/frames-$name.log" &
  COUNTER_PID=$!
  before=$(sample "$pid")
  sleep "$measured_seconds"
  after=$(sample "$pid")
  wait "$COUNTER_PID" || e2e_fail "the frame counter failed on $name (see $logs/frames-$name.log)"
  COUNTER_PID=
  echo "x11_frame_rate: $(cat "$logs/frames.out") (frames/s reports/s frames reports)" >>"$logs/frames-$name.log"
  frames=$(awk '{ print $1 }' "$logs/frames.out")
  FIGURES=$(awk -v b="$before" -v a="$after" -v fps="$frames" 'BEGIN {
    split(b, x); split(a, y)
    s = (y[4] - x[4]) / 1e9
    own = 100 * (y[1] - x[1]) / 1e9 / s
    server = 100 * (y[2] - x[2]) / 1e9 / s
    printf "%.2f %.2f %.2f %.1f %s\n", own, server, own + server, (y[3] - x[3]) / s, fps
  }')
}

# orvalie full screen with SETTINGS; leaves it running, its window up.
start_saver() {
  e2e_write_settings "$@"
  e2e_move_mouse "$((width / 2))" "$((height / 2))"
  ORVALIE_BACKEND=x11 e2e_start_saver /s >>"$logs/starts.log"
  e2e_wait_fullscreen_window 20
}

end_saver() {
  e2e_move_mouse
  e2e_expect_exit 0 5
}

measure_orvalie() {
  start_saver "Nombre=50" "NbSec0CPU=0"
  sleep "$settle_seconds"
  measure_running "$(x11_e2e_saver_process)" Orvalie orvalie
  end_saver
}

measure_peer() {
  local name=$1
  chrt --idle 0 nice -n 19 "$hacks/$name" -root >>"$logs/$name.log" 2>&1 &
  PEER_PID=$!
  sleep "$settle_seconds"
  [ "$(cat "/proc/$PEER_PID/comm" 2>/dev/null)" = "$name" ] || e2e_fail "$name did not keep running (see $logs/$name.log)"
  measure_running "$PEER_PID" root "$name"
  end_helpers
}

# The counter against the stand-in: every frame drawn is counted once,
# whether it comes in one request or several, at rates whose frames are as
# far apart as the saver's or farther (the stand-in is late by some
# milliseconds now and then on a busy machine).
check_frame_counter() {
  local rate frames parts counted
  for check in "19 57 1" "19 57 8" "12 36 4"; do
    read -r rate frames parts <<<"$check"
    "$paced_drawer" "$rate" "$frames" "$parts" &
    DRAWER_PID=$!
    counted=$("$frame_counter" $((frames / rate + 3)) PacedDrawer 2>>"$logs/frames-check.log")
    wait "$DRAWER_PID" || e2e_fail "the stand-in drawer failed"
    DRAWER_PID=
    echo "$rate/s in $parts part(s): drew $frames, counted ${counted#* * }" >>"$logs/frames-check.log"
    read -r _ _ counted _ <<<"$counted"
    [ "$counted" = "$frames" ] ||
      e2e_fail "the frame counter counted $counted of $frames frames at $rate/s in $parts parts"
  done
}

row() {
  printf '%-16s | %-18s | %-18s | %-18s | %-20s | %s\n' "$@"
}

# Measures at SIZE on a fresh Xvfb and prints its table.
measure_size() {
  local size=$1 round program column
  width=${size%x*} height=${size#*x}
  xsession_start "$size" || e2e_fail "could not start Xvfb at $size"
  E2E_OWN_DISPLAY=1
  check_frame_counter
  declare -A runs=()
  for ((round = 1; round <= rounds; round++)); do
    for program in "${savers[@]}" "${peers[@]}"; do
      echo "peers_measure: $size, round $round, $program" >&2
      if [ "$program" = orvalie ]; then
        measure_orvalie
      elif [ "$program" = orvalie-before ]; then
        ORVALIE_BIN=$ORVALIE_MEASURE_BEFORE measure_orvalie
      else
        measure_peer "$program"
      fi
      echo "$size round $round $program: $FIGURES (load $(cut -d' ' -f1-3 /proc/loadavg))" >>"$logs/rounds.log"
      runs[$program]+="$FIGURES"$'\n'
    done
  done

  echo "peers_measure: $size, orvalie after the cut-off, input to window gone" >&2
  start_saver "Nombre=50" "NbSec0CPU=1"
  sleep 3
  measure_running "$(x11_e2e_saver_process)" Orvalie orvalie-halted
  local halted=$FIGURES
  end_saver
  echo "$size orvalie after the cut-off: $halted" >>"$logs/rounds.log"

  local run latencies=()
  start_saver "Nombre=50" "NbSec0CPU=0"
  end_saver
  for ((run = 1; run <= latency_runs; run++)); do
    start_saver "Nombre=50" "NbSec0CPU=0"
    # Somewhere in the frame cycle, not just after the start.
    sleep "0.$((RANDOM % 5 + 3))"
    latencies+=("$("$latency_tool" "$(x11_e2e_saver_process)")") || e2e_fail "run $run: no latency measured"
    e2e_expect_exit 0 5
  done
  printf '%s\n' "${latencies[@]}" >"$logs/latencies-$size.txt"

  xsession_stop
  E2E_OWN_DISPLAY=0

  echo
  echo "$size, 50 leaves; median (min-max) over $rounds rounds of ${measured_seconds} s"
  row program "CPU % of a core" "X server %" "total %" "wake-ups a second" "frames a second"
  for program in "${savers[@]}" "${peers[@]}"; do
    local cells=()
    for column in 1 2 3 4 5; do
      if [ "$column" = 5 ] && [[ $program != orvalie* ]]; then
        cells+=(-)
      else
        cells+=("$(awk -v c=$column 'NF { print $c }' <<<"${runs[$program]}" | median_spread)")
      fi
    done
    row "$program" "${cells[@]}"
  done
  read -r -a cells <<<"$halted"
  row "orvalie, cut-off" "${cells[0]}" "${cells[1]}" "${cells[2]}" "${cells[3]}" "${cells[4]}"
  echo "orvalie, input to window gone ($latency_runs runs): $(printf '%s\n' "${latencies[@]}" | awk '{ print $1 }' | summary)"
}

table=$logs/table.txt
{
  echo "orvalie /s beside XScreenSaver's hacks (-root), all at chrt --idle 0 nice -n 19"
  echo "($(nproc) cores, $(uname -r), load at the start $(cut -d' ' -f1-3 /proc/loadavg))"
} >"$table"
for size in "${sizes[@]}"; do
  measure_size "$size" >>"$table"
done
cat "$table"
