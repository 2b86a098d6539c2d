#!/usr/bin/env bash
# The real orvalie of the Wayland build on a high-density KWin output (a
# 2048x1536 panel at scale 2, 1024x768 logical): it draws at the output's
# own pixels through wp_fractional_scale_v1 and wp_viewporter, as on an
# X11 screen of that size. Each row sets the output's scale while the
# saver runs (as Plasma does) and wants, in KWin's picture of the output at
# its device pixels: that size, mostly black, no 2x2 blocks of a picture
# drawn at the logical size and enlarged (colour edges within pairs of
# pixels 2k, 2k+1 as well as between pairs), no blur (the leaves' flat
# colours only: a leaf's edge is one device pixel wide), and the leaves
# centred on the device size. It runs on throughout and SIGTERM ends it
# with 0. Started at 1.5 (1365x1024 logical), it draws 2048x1536 buffers
# that a viewport shows at 1365x1024.
#   ORVALIE_BIN, ORVALIE_KWIN_SHOT, ORVALIE_KDE_FAKE_INPUT
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/kde.bash
source "$here/../../harness/kde.bash"
kde_test_begin

kwin_start --width 1024 --height 768 --scale 2

probe_start "$ORVALIE_BIN" saver
sleep 2

# What the output is set to | its device size | the leaves' centre there |
# where they would gather if the picture kept the logical size (its
# centre at the top left quarter's)
row=0
while IFS='|' read -r what setting size centre wrong; do
  row=$((row + 1))
  [ -z "$setting" ] || kwin_output "$setting"
  sleep 1.5
  kill -0 "$probe_pid" 2>/dev/null || { fail "$what: the saver ended: $(cat "$work/saver.err")"; break; }
  shot="$work/row-$row.png"
  kwin_shot "$shot" Virtual-0
  got=$(identify -format '%wx%h' "$shot")
  [ "$got" = "$size" ] || fail "$what: the output shows $got, not $size"
  expect_sharp_picture "$what" "$shot"
  expect_centred_nearer "$what" "$(leaves_centre Virtual-0 "centre-$row" kwin_shot)" "$centre" "$wrong"
done <<'TABLE'
at scale 2||2048x1536|1024 768|512 384
scale 1.5 on the same panel|Virtual-0.scale.1.5|2048x1536|1024 768|682 512
scale 1: the logical size is the device's|Virtual-0.scale.1|2048x1536|1024 768|512 384
scale 2 again|Virtual-0.scale.2|2048x1536|1024 768|512 384
TABLE

kill -0 "$probe_pid" 2>/dev/null || fail "the saver ended: $(cat "$work/saver.err")"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"
kwin_stop

# Started at 1.5: KWin prefers 180/120 and tells wl_output scale 2; the
# saver draws the device's 2048x1536 (its protocol trace shows the
# buffers) shown at 1365x1024, not 2730x2048 that KWin would shrink.
kwin_start --width 1365 --height 1024 --scale 1.5
WAYLAND_DEBUG=1 probe_start "$ORVALIE_BIN" fraction
sleep 2
kwin_shot "$work/fraction.png" Virtual-0
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "at 1.5 SIGTERM gave status $probe_status"
expect_viewport_buffer "at 1.5" "$work/fraction.err" 2048x1536 "1365, 1024"
[ "$(identify -format '%wx%h' "$work/fraction.png")" = 2048x1536 ] || fail "at 1.5 the output is not 2048x1536"
read -r odd even colours < <(device_pixels "$work/fraction.png")
[ "$colours" -le 64 ] || fail "at 1.5 $colours colours: the leaves are blurred"
[ "$(black_percent "$work/fraction.png")" -ge 50 ] || fail "at 1.5 the output is not mostly black"
test_end saver-hidpi-kwin
