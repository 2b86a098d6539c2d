#!/usr/bin/env bash
# On sway headless with two outputs side by side (1024x768 at the origin,
# 800x600 right of it, sway's bar on both, a normal window on the first):
# a surface over each output covering all of it, the window and the bar,
# the primary one (at the origin) green, the other blue; no cursor over
# either; SIGTERM ends the probe with 0.
#   ORVALIE_COVER_PROBE, ORVALIE_VIRTUAL_INPUT: the probe and the input client
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_desktop_to_cover
input_say move 300 400 1824 768

# Before: the bar (red), the window (yellow) and the cursor, or the
# checks after would prove nothing.
sleep 1
output_shot HEADLESS-1 "$work/before.png"
[ "$(pixel "$work/before.png" 500 5)" = "208,32,32" ] || fail "no bar before the probe"
[ "$(pixel "$work/before.png" 500 400)" = "224,224,0" ] || fail "no window before the probe"
grim -c -o HEADLESS-1 "$work/before-cursor.png"
[ "$(colours_in "$work/before-cursor.png" 40x40+290+390)" -gt 1 ] || fail "no cursor before the probe"
[ "$failures" -eq 0 ] || test_end covers

probe_start "$ORVALIE_COVER_PROBE" probe
wait_for_line "$work/probe.out" '^surface HEADLESS-1 1024x768 primary layer$'
wait_for_line "$work/probe.out" '^surface HEADLESS-2 800x600 cover layer$'
wait_for_line "$work/probe.out" '^layout 0 0 1024 768$'
sleep 0.3

output_shot HEADLESS-1 "$work/HEADLESS-1.png"
output_shot HEADLESS-2 "$work/HEADLESS-2.png"
green=0,191,0 blue=0,0,191
while read -r output x y colour what; do
  got=$(pixel "$work/$output.png" "$x" "$y")
  [ "$got" = "${!colour}" ] || fail "$what: $output at $x,$y is $got, not ${!colour}"
done <<'TABLE'
HEADLESS-1 500 5 green the bar of the primary output
HEADLESS-1 500 400 green the window on the primary output
HEADLESS-1 0 0 green the primary's top-left corner
HEADLESS-1 1023 767 green the primary's bottom-right corner
HEADLESS-2 400 5 blue the bar of the other output
HEADLESS-2 0 0 blue the other's top-left corner
HEADLESS-2 799 599 blue the other's bottom-right corner
TABLE
[ "$(colours_in "$work/HEADLESS-1.png" 1024x768+0+0)" -eq 1 ] || fail "the primary output is not one flat colour"

grim -c -o HEADLESS-1 "$work/after-cursor.png"
[ "$(colours_in "$work/after-cursor.png" 40x40+290+390)" -eq 1 ] || fail "a cursor over the surface"

probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"
test_end covers
