#!/usr/bin/env bash
# The real orvalie of the Wayland build on sway headless, two outputs (the
# primary 1024x768 at the origin, 800x600 right of it), sway's bar and a
# normal window under it: leaves in several colours that move, on the
# primary output only, black on the other, the bar and the window covered,
# no cursor; untouched it runs on. A second saver on the same display
# says so in one line and ends with 0, leaving the first. A key, a motion (on either output) and
# a button each end it with 0, the wheel does not; a locker shown over it
# ends it with 0, wherever the pointer rests; after the processor cut-off
# the picture on screen is what the saver drew (sway repainting the whole
# output changes no pixel: the damage it was told covered every change);
# SIGTERM ends it with 0;
# a compositor killed under it ends it with 1 and one line on stderr.
#   ORVALIE_BIN, ORVALIE_VIRTUAL_INPUT: the saver and the input client
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway

sway_desktop_to_cover

# Starts the saver with the pointer resting on the primary output (or at
# X Y), and waits until it covers the bar.
start_saver() {
  input_say move "${1:-200}" "${2:-200}" 1824 768
  probe_start "$ORVALIE_BIN" saver
  local tries=0
  until output_shot HEADLESS-1 "$work/start.png" && [ "$(pixel "$work/start.png" 500 5)" = "0,0,0" ]; do
    if [ $tries -ge 50 ] || ! kill -0 "$probe_pid" 2>/dev/null; then
      fail "the saver did not cover the bar"
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}

# The picture, untouched for seconds.
start_saver
sleep 1
output_shot HEADLESS-1 "$work/primary-1.png"
output_shot HEADLESS-2 "$work/other.png"
grim -c -o HEADLESS-1 "$work/primary-cursor.png"
sleep 2
output_shot HEADLESS-1 "$work/primary-2.png"
kill -0 "$probe_pid" || fail "the saver ended untouched"
colours=$(colours_in "$work/primary-1.png" 1024x768+0+0)
[ "$colours" -ge 6 ] || fail "only $colours colours on the primary output"
cmp -s "$work/primary-1.png" "$work/primary-2.png" && fail "the leaves do not move"
[ "$(colours_in "$work/other.png" 800x600+0+0)" -eq 1 ] || fail "the other output is not one colour"
[ "$(pixel "$work/other.png" 400 5)" = "0,0,0" ] || fail "the other output (and its bar) is not black"
for point in "0 0" "500 5" "1023 767" "20 700"; do
  # shellcheck disable=SC2086
  [ "$(pixel "$work/primary-1.png" $point)" = "0,0,0" ] || fail "the primary output at $point is not black"
done
# Where the pointer rests there is black (the leaves stay near the centre
# at first): a cursor there would show.
[ "$(colours_in "$work/primary-cursor.png" 30x30+190+190)" -eq 1 ] || fail "a cursor over the saver"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"

# The cut-off at 1 s; then sway repaints the whole output from the
# saver's buffer (the output off and on again).
input_say move 200 200 1824 768
probe_start "$ORVALIE_BIN" saver -nbsec0cpu 1
sleep 2.5
output_shot HEADLESS-1 "$work/halted.png"
swaymsg -q output HEADLESS-1 dpms off
sleep 0.3
swaymsg -q output HEADLESS-1 dpms on
sleep 0.5
output_shot HEADLESS-1 "$work/repainted.png"
[ "$(colours_in "$work/halted.png" 1024x768+0+0)" -ge 6 ] || fail "no leaves after the cut-off"
differing=$(compare -metric AE "$work/halted.png" "$work/repainted.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "after the cut-off a full repaint changed $differing pixels: damage missed them"
probe_end TERM

# Input: each case starts a saver, gives it the input, and wants the
# status it ends with ("running" when it did not end within 3 s).
input_rows start_saver <<'TABLE'
a key|key 30 press;key 30 release|0
a motion|move 300 300 1824 768|0
a motion on the other output|move 1100 100 1824 768|0
the left button|button left press;button left release|0
the right button|button right press;button right release|0
the wheel does not end it|wheel 1;wheel -1|running
TABLE

# A locker started over the saver (swayidle's usual command) takes the
# pointer and the keyboard: another program has the input, and the saver
# ends. With the pointer on the other output sway gives the saver the
# keyboard back at once: only the pointer tells.
if command -v swaylock >/dev/null; then
  for resting in "200 200" "1100 100"; do
    # shellcheck disable=SC2086
    start_saver $resting || continue
    swaylock -c 2040a0 >"$work/locker.log" 2>&1 &
    locker=$!
    probe_wait 5
    [ "$probe_status" = 0 ] || fail "a locker over the saver, pointer at $resting: $probe_status, not 0"
    # SIGUSR1 unlocks.
    kill -USR1 "$locker" 2>/dev/null || true
    wait "$locker" 2>/dev/null || true
  done
else
  fail "no swaylock: the locker rows cannot run"
fi

# A second saver leaves the first alone, which one key then ends.
start_saver
harness_start_program "$work/second.out" "$work/second.err" "$ORVALIE_BIN"
second=$HARNESS_PROGRAM_PID
if harness_wait_status "$second" 20; then
  [ "$HARNESS_STATUS" = 0 ] || fail "the second saver ended with $HARNESS_STATUS, not 0"
  [ "$(wc -l <"$work/second.err")" -eq 1 ] || fail "the second saver: not one line: $(cat "$work/second.err")"
else
  kill "$second" 2>/dev/null || true
  fail "a second saver runs beside the first"
fi
kill -0 "$probe_pid" 2>/dev/null || fail "the first saver ended when the second came"
input_say key 30 press
input_say key 30 release
probe_wait 3
[ "$probe_status" = 0 ] || fail "after the second saver, a key gave $probe_status, not 0"

# The compositor killed under it. SIGKILL: on SIGTERM sway first takes the
# keyboard from every surface, which the saver may read as a loss of
# activation (status 0) before it reads the end of the connection.
start_saver
kill -KILL "$COMPOSITOR_PID"
probe_wait 3
[ "$probe_status" = 1 ] || fail "a killed compositor gave $probe_status, not 1"
[ "$(wc -l <"$work/saver.err")" -eq 1 ] || fail "not one line on stderr: $(cat "$work/saver.err")"
test_end saver
