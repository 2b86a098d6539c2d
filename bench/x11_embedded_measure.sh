#!/usr/bin/env bash
# How soon a saver drawing into a host's window ends at SIGTERM, as hosts
# end it: from the signal to the process's exit, median and maximum over
# RUNS runs (default 20), while it animates and after its cut-off (when
# it sleeps in the wait for a message). On a private Xvfb, with the test
# suite's stand-in host window. The target is 100 ms.
#   bench/x11_embedded_measure.sh [RUNS]
# Not run by the tests.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
runs=${1:-20}

cmake --preset native >/dev/null
cmake --build --preset native --target orvalie_saver x11_host_window >/dev/null
saver=$root/build/native/app/orvalie
host=$root/build/native/tests/e2e/x11/x11_host_window

# shellcheck source=../scripts/xsession.sh
source scripts/xsession.sh
unset DISPLAY
xsession_start 1024x768
trap xsession_stop EXIT
coproc HOST { "$host" 320 240 0 0; }
read -r -t 10 window <&"${HOST[0]}"
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)

# Prints the milliseconds from SIGTERM to exit of one run with ARGS.
one_run() {
  XSCREENSAVER_WINDOW=$window "$saver" --root "$@" &
  local pid=$! status=0
  sleep 1.5
  local start end
  start=$(date +%s%N)
  kill -TERM "$pid"
  wait "$pid" || status=$?
  end=$(date +%s%N)
  [ "$status" = 0 ] || { echo "orvalie ended with $status" >&2; exit 1; }
  awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.1f ms, max %.1f ms (%d runs)\n", median, v[NR], NR }'
}

animating=$(for ((i = 0; i < runs; i++)); do one_run; done | summary)
halted=$(for ((i = 0; i < runs; i++)); do one_run -nbsec0cpu 1; done | summary)
echo quit >&"${HOST[1]}"
rm -rf "$XDG_CONFIG_HOME"
cat <<REPORT
orvalie --root in a 320x240 host window, SIGTERM to exit:
while animating: $animating
after the cut-off: $halted
REPORT
