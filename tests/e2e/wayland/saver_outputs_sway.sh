#!/usr/bin/env bash
# The real orvalie of the Wayland build while sway's outputs change: an
# output added is covered in black; the primary output made smaller
# (1024x768 to 640x480) gives the saver its new size, and the leaves are
# centred on it again (the centre of the leaves' pixels nearer the new
# centre than the old one); the primary output unplugged moves the saver
# and its leaves, centred again, to the output left, and it runs on (an
# output that goes is no input) and a key still ends it.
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

# The leaves' centre on an output, over several pictures a third of a
# second apart (one near leaf alone can pull a single picture's centre),
# as "X Y"; the pictures are NAME-1.png ... in the work folder.
leaves_centre() {
  local output=$1 name=$2 i x y sum_x=0 sum_y=0 shots=6
  for ((i = 1; i <= shots; i++)); do
    output_shot "$output" "$work/$name-$i.png"
    read -r x y < <(drawing_centre "$work/$name-$i.png")
    sum_x=$((sum_x + x)) sum_y=$((sum_y + y))
    sleep 0.3
  done
  echo $((sum_x / shots)) $((sum_y / shots))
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
read -r x y < <(leaves_centre HEADLESS-1 smaller)
# Centred on the old size the leaves would gather around 512,384.
new=$(((x - 320) ** 2 + (y - 240) ** 2)) old=$(((x - 512) ** 2 + (y - 384) ** 2))
[ "$new" -lt "$old" ] || fail "the leaves are centred at $x,$y, nearer 512,384 than 320,240"
kill -0 "$probe_pid" || fail "the saver ended: $(cat "$work/saver.err")"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"

# The primary output unplugged (WL-1 at the origin): the saver's window
# and its leaves move to the output left (HEADLESS-1, the first), black
# until then, centred on its size; the saver runs on.
compositor_stop
sway_with_unpluggable "output WL-1 position 0 0" "output HEADLESS-1 resolution 640x480 position 1024 0"
input_start
read -r gone_width gone_height < <(swaymsg -t get_outputs -r |
  python3 -c 'import json, sys; r = [o["rect"] for o in json.load(sys.stdin) if o["name"] == "WL-1"][0]; print(r["width"], r["height"])')
probe_start "$ORVALIE_BIN" saver
sleep 1.5
output_shot HEADLESS-1 "$work/before-unplug.png"
[ "$(colours_in "$work/before-unplug.png" 640x480+0+0)" -eq 1 ] && [ "$(pixel "$work/before-unplug.png" 20 20)" = "0,0,0" ] ||
  fail "the other output is not black before the unplug"
sway_unplug
sleep 1
if swaymsg -t get_outputs -r | grep -q '"WL-1"'; then
  fail "WL-1 was not unplugged"
fi
output_shot HEADLESS-1 "$work/unplugged.png"
for corner in "2 2" "637 2" "2 477" "637 477"; do
  # shellcheck disable=SC2086
  [ "$(pixel "$work/unplugged.png" $corner)" = "0,0,0" ] || fail "the output left shows the desktop at $corner"
done
[ "$(colours_in "$work/unplugged.png" 640x480+0+0)" -gt 2 ] || fail "no leaves on the output left"
read -r x y < <(leaves_centre HEADLESS-1 unplugged)
new=$(((x - 320) ** 2 + (y - 240) ** 2)) old=$(((x - gone_width / 2) ** 2 + (y - gone_height / 2) ** 2))
[ "$new" -lt "$old" ] || fail "after the unplug the leaves are centred at $x,$y, nearer the gone output's centre"
kill -0 "$probe_pid" || fail "the saver ended at the unplug: $(cat "$work/saver.err")"
input_say key 30 press
input_say key 30 release
probe_wait 3
[ "$probe_status" = 0 ] || fail "a key after the unplug gave $probe_status, not 0"
test_end saver-outputs
