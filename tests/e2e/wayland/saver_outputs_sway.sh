#!/usr/bin/env bash
# The real orvalie of the Wayland build while sway's outputs change: an
# output added is covered in black; the primary output made smaller
# (1024x768 to 640x480) gives the saver its new size, and the leaves are
# centred on it again (the centre of the leaves' pixels nearer the new
# centre than the old one); outputs moved under a resting pointer leave it
# running, and a motion afterwards ends it; the primary output unplugged moves the saver
# and its leaves, centred again, to the output left, and it runs on (an
# output that goes is no input) and a key still ends it.
#   ORVALIE_BIN: the saver
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_side_by_side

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

# Outputs moved under a resting pointer: the compositor places the pointer
# anew (the enter comes before the output's new place, and a warp to the
# nearest output is no user's motion): the saver runs on, and a real
# motion afterwards still ends it.
compositor_stop
sway_side_by_side
input_start
# What moves | the sway commands | where the pointer rests (of 1824x768)
while IFS='|' read -r what commands at; do
  swaymsg -q "output HEADLESS-1 position 0 0; output HEADLESS-2 position 1024 0"
  # shellcheck disable=SC2086
  input_say move $at 1824 768
  probe_start "$ORVALIE_BIN" saver
  sleep 1.5
  swaymsg -q "$commands"
  sleep 1.5
  if ! kill -0 "$probe_pid" 2>/dev/null; then
    probe_end
    fail "$what: the saver ended ($probe_status)"
    continue
  fi
  input_say move 100 100 1824 768
  probe_wait 3
  [ "$probe_status" = 0 ] || fail "$what: a motion afterwards gave $probe_status, not 0"
done <<'TABLE'
the outputs swapped under the pointer|output HEADLESS-1 position 800 0; output HEADLESS-2 position 0 0|500 300
the other output moved down under the pointer|output HEADLESS-2 position 1024 168|1300 400
the primary output moved from under the pointer|output HEADLESS-1 position 0 600|300 300
TABLE
input_stop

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
