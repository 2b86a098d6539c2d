#!/usr/bin/env bash
# The real orvalie of the Wayland build while sway's outputs change: an
# output added is covered in black; the primary output made smaller
# (1024x768 to 640x480) gives the saver its new size, and the leaves are
# centred on it again (the centre of the leaves' pixels nearer the new
# centre than the old one).
#   ORVALIE_BIN: the saver
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_side_by_side

# The centre of the pixels that are not black in a PNG, as "X Y".
drawing_centre() {
  local width
  width=$(identify -format '%w' "$1")
  convert "$1" -colorspace gray -threshold 0 -depth 8 gray:- | python3 -c '
import sys
width = int(sys.argv[1])
data = sys.stdin.buffer.read()
xs = ys = count = 0
for i, value in enumerate(data):
    if value:
        xs += i % width
        ys += i // width
        count += 1
print(xs // max(count, 1), ys // max(count, 1))' "$width"
}

probe_start "$ORVALIE_BIN" saver
sleep 1.5
swaymsg -q create_output
sleep 1
output_shot HEADLESS-3 "$work/added.png"
[ "$(colours_in "$work/added.png" 400x400+0+0)" -eq 1 ] && [ "$(pixel "$work/added.png" 20 20)" = "0,0,0" ] ||
  fail "the added output is not black"

swaymsg -q output HEADLESS-1 mode 640x480
sleep 1
output_shot HEADLESS-1 "$work/smaller.png"
size=$(identify -format '%wx%h' "$work/smaller.png")
[ "$size" = 640x480 ] || fail "the primary output is $size"
read -r x y < <(drawing_centre "$work/smaller.png")
# Centred on the old size the leaves would gather around 512,384.
new=$(((x - 320) ** 2 + (y - 240) ** 2)) old=$(((x - 512) ** 2 + (y - 384) ** 2))
[ "$new" -lt "$old" ] || fail "the leaves are centred at $x,$y, nearer 512,384 than 320,240"
kill -0 "$probe_pid" || fail "the saver ended: $(cat "$work/saver.err")"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"
test_end saver-outputs
