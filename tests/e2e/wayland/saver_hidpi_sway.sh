#!/usr/bin/env bash
# The real orvalie of the Wayland build on a high-density sway output
# (2048x1536 at scale 2): it draws at the output's own pixels, as on an
# X11 screen of that size. Each row changes the output while the saver
# runs and wants, in a screenshot (grim's are in device pixels): the
# output's device size covered (mostly black, nothing of the desktop's
# background or bar), no 2x2 blocks of a
# picture drawn at the logical size and enlarged (colour edges within
# pairs of pixels 2k, 2k+1 as well as between pairs), no blur (the
# leaves' flat colours only: a leaf's edge is one device pixel wide), and
# the leaves centred on the device size (the window had its WM_SIZE and
# rebuilt its picture). It runs on throughout and SIGTERM ends it with 0.
# At scale 1.5, which sway tells as 2, it draws the mode's 2048x1536.
#   ORVALIE_BIN: the saver
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_start 1 "output HEADLESS-1 resolution 2048x1536 scale 2"

probe_start "$ORVALIE_BIN" saver
sleep 2

# What the output is set to | its device size | the leaves' centre there |
# where they would gather if the window kept a wrong size (the logical
# one at the top left, or the size before)
row=0
while IFS='|' read -r what command size centre wrong; do
  row=$((row + 1))
  [ -z "$command" ] || swaymsg -q "$command"
  sleep 1.5
  kill -0 "$probe_pid" 2>/dev/null || { fail "$what: the saver ended: $(cat "$work/saver.err")"; break; }
  shot="$work/row-$row.png"
  output_shot HEADLESS-1 "$shot"
  got=$(identify -format '%wx%h' "$shot")
  [ "$got" = "$size" ] || fail "$what: the output shows $got, not $size"
  # Leaves may fly over any corner: the desktop's colours must show nowhere.
  desktop=$(convert "$shot" -depth 8 -format %c histogram:info:- | grep -ciE "#204060|#D02020" || true)
  [ "$desktop" -eq 0 ] || fail "$what: the desktop or its bar shows beside the saver"
  expect_sharp_picture "$what" "$shot"
  expect_centred_nearer "$what" "$(leaves_centre HEADLESS-1 "centre-$row")" "$centre" "$wrong"
done <<'TABLE'
at scale 2||2048x1536|1024 768|512 384
scale 1 on the same panel|output HEADLESS-1 scale 1|2048x1536|1024 768|512 384
a 1024x768 mode at scale 1|output HEADLESS-1 mode 1024x768 scale 1|1024x768|512 384|1024 768
the 2048x1536 mode at scale 2 again: the window grows|output HEADLESS-1 mode 2048x1536 scale 2|2048x1536|1024 768|512 384
TABLE

kill -0 "$probe_pid" 2>/dev/null || fail "the saver ended: $(cat "$work/saver.err")"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"

# At 1.5 sway 1.7 has no fractional-scale protocol and says scale 2: the
# saver reads the fraction from the mode and draws 2048x1536 through a
# viewport (its protocol trace shows the buffers), not 2730x2048 that sway
# would shrink.
swaymsg -q "output HEADLESS-1 scale 1.5"
sleep 0.5
WAYLAND_DEBUG=1 probe_start "$ORVALIE_BIN" fraction
sleep 2
output_shot HEADLESS-1 "$work/fraction.png"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "at 1.5 SIGTERM gave status $probe_status"
expect_viewport_buffer "at 1.5" "$work/fraction.err" 2048x1536 "1365, 1024"
[ "$(black_percent "$work/fraction.png")" -ge 50 ] || fail "at 1.5 the output is not mostly black"
test_end saver-hidpi
