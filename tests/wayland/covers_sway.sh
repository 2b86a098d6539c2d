#!/usr/bin/env bash
# On sway headless with two outputs side by side (1024x768 at the origin,
# 800x600 right of it, sway's bar on both): a surface over each output,
# covering all of it and the bar, the primary one (at the origin) green,
# the other blue; no cursor over either.
#   covers_sway.sh COVER_PROBE VIRTUAL_INPUT
set -euo pipefail
probe=$1 input=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=compositor.bash
source "$here/compositor.bash"
command -v sway >/dev/null || { echo "no sway"; exit 77; }

work=$(mktemp -d)
probe_pid=
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  compositor_stop
  rm -rf "$work"
}
trap cleanup EXIT

sway_start 2 "output HEADLESS-1 resolution 1024x768 position 0 0" \
  "output HEADLESS-2 resolution 800x600 position 1024 0"
input_start "$input"
input_say move 300 400 1824 768

# Before: the bar (red) and sway's background, with the cursor shown.
output_shot HEADLESS-1 "$work/before.png"
[ "$(pixel "$work/before.png" 500 5)" = "208,32,32" ] || { echo "no bar in the picture before"; exit 1; }
grim -c -o HEADLESS-1 "$work/before-cursor.png"
[ "$(colours_in "$work/before-cursor.png" 40x40+290+390)" -gt 1 ] || { echo "no cursor before: the check would prove nothing"; exit 1; }

"$probe" >"$work/probe.out" 2>"$work/probe.err" &
probe_pid=$!
wait_for_line "$work/probe.out" '^surface HEADLESS-1 1024x768 primary layer$'
wait_for_line "$work/probe.out" '^surface HEADLESS-2 800x600 cover layer$'
wait_for_line "$work/probe.out" '^layout 0 0 1024 768$'
sleep 0.3

failures=0
check() {  # OUTPUT X Y EXPECTED WHAT
  local got
  got=$(pixel "$work/$1.png" "$2" "$3")
  if [ "$got" != "$4" ]; then
    echo "FAIL $5: $1 at $2,$3 is $got, not $4"
    failures=$((failures + 1))
  fi
}
output_shot HEADLESS-1 "$work/HEADLESS-1.png"
output_shot HEADLESS-2 "$work/HEADLESS-2.png"
green=0,191,0 blue=0,0,191
while read -r output x y colour what; do
  check "$output" "$x" "$y" "${!colour}" "$what"
done <<'TABLE'
HEADLESS-1 500 5 green the bar of the primary output
HEADLESS-1 0 0 green the primary's top-left corner
HEADLESS-1 1023 767 green the primary's bottom-right corner
HEADLESS-1 512 384 green the primary's middle
HEADLESS-2 400 5 blue the bar of the other output
HEADLESS-2 0 0 blue the other's top-left corner
HEADLESS-2 799 599 blue the other's bottom-right corner
TABLE
[ "$(colours_in "$work/HEADLESS-1.png" 1024x768+0+0)" -eq 1 ] || { echo "FAIL the primary output is not one flat colour"; failures=$((failures + 1)); }

grim -c -o HEADLESS-1 "$work/after-cursor.png"
[ "$(colours_in "$work/after-cursor.png" 40x40+290+390)" -eq 1 ] || { echo "FAIL a cursor over the saver"; failures=$((failures + 1)); }

kill -TERM "$probe_pid"
status=0
wait "$probe_pid" || status=$?
probe_pid=
[ "$status" -eq 0 ] || { echo "FAIL SIGTERM gave status $status"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "covers: all checks passed"
exit $((failures > 0))
