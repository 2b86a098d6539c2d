#!/usr/bin/env bash
# The real orvalie of the Wayland build on weston 10 headless (no layer
# shell, no seat): a fullscreen window covering the output and weston's
# panel, leaves in several colours that move; never activated, it has
# lost nothing and runs on; SIGTERM ends it with 0.
#   ORVALIE_BIN: the saver
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin weston

weston_start 1024 768
# weston's panel shows a moment after its socket.
for _ in $(seq 30); do
  weston_shot "$work/before.png"
  [ "$(pixel "$work/before.png" 500 5)" != "0,0,0" ] && break
  sleep 0.1
done
[ "$(pixel "$work/before.png" 500 5)" != "0,0,0" ] || fail "weston's panel is black before: the check would prove nothing"

probe_start "$ORVALIE_BIN" saver
sleep 2
weston_shot "$work/one.png"
sleep 1
weston_shot "$work/two.png"
kill -0 "$probe_pid" || fail "the saver ended untouched: $(cat "$work/saver.err")"
for point in "0 0" "500 5" "1023 767"; do
  # shellcheck disable=SC2086
  got=$(pixel "$work/one.png" $point)
  [ "$got" = "0,0,0" ] || fail "weston's output at $point is $got, not black"
done
colours=$(colours_in "$work/one.png" 1024x768+0+0)
[ "$colours" -ge 6 ] || fail "only $colours colours"
cmp -s "$work/one.png" "$work/two.png" && fail "the leaves do not move"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"
test_end saver-weston
