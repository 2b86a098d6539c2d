#!/usr/bin/env bash
# On sway headless with two outputs, the virtual pointer and keyboard as
# Windows messages with the Windows values: the keyboard's enter
# activates; the pointer's enter when the surfaces map is no motion, a
# motion is one, so is crossing onto the other output (client coordinates
# from the primary output's corner); buttons, the wheel, keys, Alt.
#   ORVALIE_COVER_PROBE, ORVALIE_VIRTUAL_INPUT: the probe and the input client
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_side_by_side
input_start
# The pointer rests on the primary output before the saver starts.
input_say move 200 200 1824 768

probe_start "$ORVALIE_COVER_PROBE" probe
wait_for_line "$work/probe.out" '^surface HEADLESS-2 '
input_say sync
sleep 0.2

# Each step: the input commands (joined by ';'), then the message lines
# they must give (joined by ';', in order; "-" for none).
while IFS='|' read -r what commands expected; do
  before=$(grep -c '^message' "$work/probe.out" || true)
  IFS=';' read -ra steps <<<"$commands"
  for step in "${steps[@]}"; do
    [ -n "$step" ] && input_say $step
  done
  input_say sync
  sleep 0.1
  got=$(grep '^message' "$work/probe.out" | tail -n +"$((before + 1))" | sed 's/^message //' | paste -sd';' -)
  [ -n "$got" ] || got=-
  if [ "$got" != "$expected" ]; then
    fail "$what: got '$got', expected '$expected'"
  fi
done <<'TABLE'
the map: the keyboard's enter activates, the pointer's is no motion|sync|-
a motion on the primary|move 300 310 1824 768|0x0200 0x0 0x136012c
a motion to the same point|move 300 310 1824 768|-
onto the other output: client coordinates past the primary|move 1100 100 1824 768|0x0200 0x0 0x64044c
left button|button left press;button left release|0x0201 0x1 0x64044c;0x0202 0x0 0x64044c
right button|button right press;button right release|0x0204 0x2 0x64044c;0x0205 0x0 0x64044c
middle button|button middle press;button middle release|0x0207 0x10 0x64044c;0x0208 0x0 0x64044c
the wheel down one notch|wheel 1|0x020a 0xff880000 0x64044c
the wheel up one notch|wheel -1|0x020a 0x780000 0x64044c
a key|key 30 press;key 30 release|0x0100 0x41 0x260001;0x0101 0x41 0xc0260001
Alt, and a key with it|key 56 press;key 30 press;key 30 release;key 56 release|0x0104 0x12 0x20400001;0x0104 0x41 0x20260001;0x0105 0x41 0xe0260001;0x0105 0x12 0xe0400001
Shift held with a button|key 42 press;button left press;button left release;key 42 release|0x0100 0x10 0x320001;0x0201 0x5 0x64044c;0x0202 0x4 0x64044c;0x0101 0x10 0xc0320001
TABLE

# The activation at the start, before any of the steps.
first=$(grep '^message' "$work/probe.out" | head -2 | sed 's/^message //' | paste -sd';' -)
[ "$first" = "0x001c 0x1 0x0;0x0006 0x1 0x0" ] || fail "activation at the start: '$first'"
test_end input
