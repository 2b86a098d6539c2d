#!/usr/bin/env bash
# On sway headless, the Wayland display's queue (queue_wait_probe): an
# empty peek told the tick before which nothing is due sleeps until the
# tick comes, in a few peeks rather than one a millisecond; a pointer
# motion, a key and SIGTERM that come while the tick is far ahead are
# returned at once.
#   ORVALIE_QUEUE_PROBE, ORVALIE_VIRTUAL_INPUT: the probe and the input client
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0"
input_start
input_say move 200 200 1024 768
probe_start "$ORVALIE_QUEUE_PROBE" probe
wait_for_line "$work/probe.out" '^slept ' || fail "the probe never slept"

read -r _ peeks outcome < <(grep '^slept ' "$work/probe.out")
[ "$outcome" = reached ] || fail "the empty peeks returned before the tick"
# A peek a millisecond would take about 120; a wake for each buffer the
# compositor gives back is allowed.
[ "$peeks" -le 10 ] || fail "120 ms took $peeks peeks: the peek does not sleep until the tick"

wait_for_line "$work/probe.out" '^waiting motion' || fail "no wait for a motion"
sleep 0.2
input_say move 300 310 1024 768
wait_for_line "$work/probe.out" '^message 0x0200 ' || fail "the motion was not returned"
grep -q '^message 0x0200 ahead' "$work/probe.out" || fail "the motion came back late"

wait_for_line "$work/probe.out" '^waiting key' || fail "no wait for a key"
sleep 0.2
input_say key 30 press
wait_for_line "$work/probe.out" '^message 0x0100 ' || fail "the key was not returned"
grep -q '^message 0x0100 ahead' "$work/probe.out" || fail "the key came back late"
input_say key 30 release

wait_for_line "$work/probe.out" '^waiting signal' || fail "no wait for a signal"
sleep 0.2
kill -TERM "$probe_pid"
wait_for_line "$work/probe.out" '^message 0x0010 ' || fail "the signal was not returned as WM_CLOSE"
grep -q '^message 0x0010 ahead' "$work/probe.out" || fail "the signal came back late"
probe_end
[ "$probe_status" -eq 0 ] || fail "the probe ended with $probe_status: $(cat "$work/probe.err")"
test_end queue_wait
