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
  [ "$(black_percent "$shot")" -ge 50 ] || fail "$what: the output is not mostly black"
  read -r odd even colours < <(device_pixels "$shot")
  [ "$odd" -gt 0 ] && [ "$((4 * odd))" -ge "$even" ] ||
    fail "$what: $odd colour edges within pixel pairs, $even between them: 2x2 blocks"
  [ "$colours" -le 64 ] || fail "$what: $colours colours: the leaves are blurred"
  read -r x y < <(leaves_centre HEADLESS-1 "centre-$row")
  read -r cx cy <<<"$centre"
  read -r wx wy <<<"$wrong"
  [ "$(((x - cx) ** 2 + (y - cy) ** 2))" -lt "$(((x - wx) ** 2 + (y - wy) ** 2))" ] ||
    fail "$what: the leaves are centred at $x,$y, nearer $wx,$wy than $cx,$cy"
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
buffer=$(grep -o 'create_buffer([^)]*)' "$work/fraction.err" | tail -n 1 | awk -F', ' '{ print $3 "x" $4 }')
[ "$buffer" = 2048x1536 ] || fail "at 1.5 the saver draws ${buffer:-nothing}, not 2048x1536"
grep -q 'set_destination(1365, 1024)' "$work/fraction.err" || fail "at 1.5 no viewport shows the buffer at 1365x1024"
[ "$(black_percent "$work/fraction.png")" -ge 50 ] || fail "at 1.5 the output is not mostly black"
test_end saver-hidpi
