#!/usr/bin/env bash
# swayidle starts the Wayland build's orvalie after an idle timeout on
# sway headless, the saver covers the output, and a key ends it.
#   ORVALIE_BIN, ORVALIE_VIRTUAL_INPUT: the saver and the input client
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin swayidle

sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0"
input_start
# swayidle runs the saver and waits for it (-w); the saver's status goes
# to a file. The cleanup ends swayidle as it ends a probe.
swayidle -w timeout 1 "'$ORVALIE_BIN'; echo \$? >'$work/status'" >"$work/idle.out" 2>&1 &
probe_pid=$!

covered=
for _ in $(seq 50); do
  output_shot HEADLESS-1 "$work/shot.png"
  if [ "$(pixel "$work/shot.png" 500 5)" = "0,0,0" ]; then
    covered=yes
    break
  fi
  sleep 0.1
done
[ -n "$covered" ] || fail "the saver did not come after the idle timeout"
input_say key 30 press
input_say key 30 release
for _ in $(seq 30); do
  [ -s "$work/status" ] && break
  sleep 0.1
done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "the key did not end the saver with 0 ($(cat "$work/status" 2>/dev/null))"
test_end idle
