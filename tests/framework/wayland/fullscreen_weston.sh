#!/usr/bin/env bash
# On weston 10 headless (no layer shell, no seat): a fullscreen
# xdg_toplevel over the output, covering it and weston's panel; never
# activated, so it loses nothing and no message comes; SIGTERM ends it
# with 0, a compositor that goes ends it with 1 and one line on stderr.
#   ORVALIE_COVER_PROBE: the probe
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin weston


weston_start 1024 768
weston_shot "$work/before.png"
[ "$(pixel "$work/before.png" 500 400)" != "0,191,0" ] || fail "green before the probe: the check would prove nothing"

probe_start "$ORVALIE_COVER_PROBE" probe
wait_for_line "$work/probe.out" '^surface [^ ]+ 1024x768 primary toplevel$'
sleep 1
weston_shot "$work/after.png"
for point in "0 0" "500 5" "1023 767" "512 384"; do
  # shellcheck disable=SC2086
  got=$(pixel "$work/after.png" $point)
  [ "$got" = "0,191,0" ] || fail "weston's output at $point is $got, not covered"
done
! grep -q '^message' "$work/probe.out" || fail "messages without a seat: $(grep '^message' "$work/probe.out" | paste -sd' ')"

probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"

# A compositor that goes.
probe_start "$ORVALIE_COVER_PROBE" probe2
wait_for_line "$work/probe2.out" '^surface '
compositor_stop
probe_end
[ "$probe_status" -eq 1 ] || fail "the compositor's end gave status $probe_status, not 1"
[ "$(wc -l <"$work/probe2.err")" -eq 1 ] || fail "not one line on stderr: $(cat "$work/probe2.err")"

test_end weston
