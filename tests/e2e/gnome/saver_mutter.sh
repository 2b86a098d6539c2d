#!/usr/bin/env bash
# The real orvalie on mutter 43 alone, headless, two monitors (Meta-0
# 1024x768 at the origin, the primary; Meta-1 800x600 right of it),
# through xdg fullscreen: leaves in several colours that move, on the
# primary only, black on the other, no cursor; untouched it runs on. A
# key, a motion (on either monitor), the left, middle and right buttons
# each end it with 0; the wheel and the side buttons (8, 9) do not;
# SIGTERM ends it with 0; another window that takes the focus ends it; a
# compositor killed under it ends it with 1 and one line on stderr.
#   ORVALIE_BIN, ORVALIE_REMOTE_INPUT, ORVALIE_SCREEN_CAST
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/gnome.bash
source "$here/../../harness/gnome.bash"
gnome_test_begin mutter

mutter_start 1024x768 800x600 || { echo "mutter does not start here"; exit 77; }
gnome_input_start

# The picture, untouched for seconds.
gnome_saver_start
sleep 1
gnome_shot "$work/primary-1.png" Meta-0
gnome_shot "$work/other.png" Meta-1
sleep 2
gnome_shot "$work/primary-2.png" Meta-0
kill -0 "$probe_pid" || fail "the saver ended untouched"
colours=$(colours_in "$work/primary-1.png" 1024x768+0+0)
[ "$colours" -ge 6 ] || fail "only $colours colours on the primary monitor"
cmp -s "$work/primary-1.png" "$work/primary-2.png" && fail "the leaves do not move"
[ "$(colours_in "$work/other.png" 800x600+0+0)" -eq 1 ] || fail "the other monitor is not one colour"
[ "$(pixel "$work/other.png" 400 5)" = "0,0,0" ] || fail "the other monitor is not black"
for point in "0 0" "500 5" "1023 767" "20 700"; do
  # shellcheck disable=SC2086
  [ "$(pixel "$work/primary-1.png" $point)" = "0,0,0" ] || fail "the primary monitor at $point is not black"
done
# The screen cast draws the cursor in: where the pointer rests (black, the
# leaves start near the centre) one colour means no cursor.
[ "$(colours_in "$work/primary-1.png" 30x30+195+195)" -eq 1 ] || fail "a cursor over the saver"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"

# Input: each row starts a saver, gives it the input, and wants the
# status it ends with ("running" when it did not end within 3 s).
while IFS='|' read -r what commands expected; do
  gnome_saver_start || continue
  IFS=';' read -ra steps <<<"$commands"
  for step in "${steps[@]}"; do
    if [ "$step" = window ]; then
      gnome_other_window
    else
      # shellcheck disable=SC2086
      input_say $step
    fi
  done
  probe_wait 3
  [ "$probe_status" = "$expected" ] || fail "$what: $probe_status, not $expected"
done <<'TABLE'
a key|key 30 press;key 30 release|0
a motion|move 300 300 0 0|0
a motion on the other monitor|move 1100 100 0 0|0
the left button|button left press;button left release|0
the middle button|button middle press;button middle release|0
the right button|button right press;button right release|0
the wheel does not end it|wheel 1;wheel -1|running
the side buttons (8, 9) do not end it|button side press;button side release;button extra press;button extra release|running
another window taking the focus|window|0
TABLE

# The compositor killed under it.
gnome_saver_start
kill -KILL "$COMPOSITOR_PID"
probe_wait 3
[ "$probe_status" = 1 ] || fail "a killed compositor gave $probe_status, not 1"
[ "$(wc -l <"$work/saver.err")" -eq 1 ] || fail "not one line on stderr: $(cat "$work/saver.err")"
test_end saver-mutter
