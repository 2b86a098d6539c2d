#!/usr/bin/env bash
# The real orvalie of the Wayland build on weston 10 headless (no layer
# shell, no seat): a fullscreen window covering the output and weston's
# panel, leaves in several colours that move; never activated, it has
# lost nothing and runs on; SIGTERM ends it with 0. On an output at scale
# 2 (1024x768 logical, 2048x1536 device pixels) the window has the device
# size: the output covered, sharp leaves (no 2x2 blocks), centred on it.
# Once weston is asleep (its idle time past, its output off: it repaints
# nothing and answers no frame callback), the saver commits nothing more,
# and SIGTERM still ends it with 0.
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

# At scale 2: the fullscreen window at the output's device pixels.
compositor_stop
weston_start 1024 768 2
probe_start "$ORVALIE_BIN" saver
sleep 2
sum_x=0 sum_y=0
for i in 1 2 3; do
  weston_shot "$work/scaled-$i.png"
  read -r x y < <(drawing_centre "$work/scaled-$i.png")
  sum_x=$((sum_x + x)) sum_y=$((sum_y + y))
  sleep 0.3
done
size=$(identify -format '%wx%h' "$work/scaled-1.png")
[ "$size" = 2048x1536 ] || fail "at scale 2 weston's output shows $size, not 2048x1536"
# A quarter of it covered would leave the rest to weston's background.
expect_sharp_picture "at scale 2" "$work/scaled-1.png"
# Drawn at the logical size they would gather around 512,384.
expect_centred_nearer "at scale 2" "$((sum_x / 3)) $((sum_y / 3))" "1024 768" "512 384"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "at scale 2 SIGTERM gave status $probe_status"
# Asleep: the frames are counted in the saver's protocol trace.
compositor_stop
weston_start 1024 768 1 2
commits() { grep -c 'wl_surface@[0-9]*\.commit()' "$work/saver.err" || true; }
WAYLAND_DEBUG=1 probe_start "$ORVALIE_BIN" saver
# Asleep once no frame came for 1.5 s (a loaded machine may pause a frame).
awake=$(commits) asleep='' still=0
for _ in $(seq 40); do
  sleep 0.5
  now=$(commits)
  if [ "$now" = "$awake" ]; then
    still=$((still + 1))
    if [ $still -ge 3 ]; then
      asleep=$now
      break
    fi
  else
    still=0
  fi
  awake=$now
done
[ "$awake" -ge 10 ] || fail "the saver committed only $awake frames before weston slept"
if [ -z "$asleep" ]; then
  fail "weston asleep: the saver still commits after 20 s ($awake commits)"
else
  sleep 3
  [ "$(commits)" = "$asleep" ] ||
    fail "weston asleep: the saver committed $(($(commits) - asleep)) frames in 3 s that nobody sees"
fi
kill -0 "$probe_pid" || fail "weston asleep: the saver ended: $(tail -n 5 "$work/saver.err")"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "weston asleep: SIGTERM gave status $probe_status"
test_end saver-weston
