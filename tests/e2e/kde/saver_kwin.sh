#!/usr/bin/env bash
# The real orvalie of the Wayland build on KWin headless, two outputs
# (Virtual-0 1024x768 at the origin, the primary, and Virtual-1 right of
# it), through the layer shell: leaves in several colours that move on the
# primary only, the other output black, no cursor where KWin drew one
# before; untouched it runs on. A key, a motion (on either output) and the
# left, middle and right buttons each end it with 0; the wheel and buttons
# 8 and 9 do not. SIGTERM ends it with 0, and so does another window taking
# the keyboard. Plasma's primary set to Virtual-1 (kde_output_order_v1)
# moves the leaves there. A compositor killed under it ends it with 1 and
# one line on stderr.
#   ORVALIE_BIN, ORVALIE_KWIN_SHOT, ORVALIE_KDE_FAKE_INPUT
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/kde.bash
source "$here/../../harness/kde.bash"
kde_test_begin

kwin_start --output-count 2 --width 1024 --height 768
kwin_input_start

# Starts the saver with the pointer resting on the first output, and waits
# until its leaves show on OUTPUT (the primary).
start_saver() {
  local output=${1:-Virtual-0} tries=0
  input_say move 200 200 2048 768
  probe_start "$ORVALIE_BIN" saver
  until kwin_shot "$work/start.png" "$output" && [ "$(colours_in "$work/start.png" 1024x768+0+0)" -ge 2 ]; do
    if [ $tries -ge 50 ] || ! kill -0 "$probe_pid" 2>/dev/null; then
      fail "the saver showed no leaves on $output: $(cat "$work/saver.err")"
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}

# The picture, untouched for seconds; KWin draws its cursor where the
# pointer rests until the saver hides it.
input_say move 200 200 2048 768
kwin_shot "$work/desktop.png" Virtual-0
[ "$(colours_in "$work/desktop.png" 30x30+190+190)" -gt 1 ] || fail "no cursor on the desktop: the check below is blind"
start_saver
sleep 1
kwin_shot "$work/primary-1.png" Virtual-0
kwin_shot "$work/other.png" Virtual-1
sleep 2
kwin_shot "$work/primary-2.png" Virtual-0
kill -0 "$probe_pid" || fail "the saver ended untouched"
colours=$(colours_in "$work/primary-1.png" 1024x768+0+0)
[ "$colours" -ge 6 ] || fail "only $colours colours on the primary output"
cmp -s "$work/primary-1.png" "$work/primary-2.png" && fail "the leaves do not move"
[ "$(colours_in "$work/other.png" 1024x768+0+0)" -eq 1 ] || fail "the other output is not one colour"
[ "$(pixel "$work/other.png" 400 5)" = "0,0,0" ] || fail "the other output is not black"
[ "$(colours_in "$work/primary-1.png" 30x30+190+190)" -eq 1 ] || fail "a cursor over the saver"
probe_end TERM
[ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"

# Input: each case starts a saver, gives it the input, and wants the
# status it ends with ("running" when it did not end within 3 s). KWin
# tells a surface mapped under a still pointer of that pointer a moment
# later, more so under load: a button pressed before goes to no surface of
# the saver's. The saver's protocol trace says when the enter came.
pointer_entered() {
  local tries=0
  until grep -q 'wl_pointer@[0-9]*\.enter' "$work/saver.err"; do
    [ $tries -lt 100 ] || return 1
    sleep 0.1
    tries=$((tries + 1))
  done
}
# A row's saver, traced, once KWin has told it of the pointer.
start_traced_saver() {
  WAYLAND_DEBUG=1 start_saver || return 1
  pointer_entered || fail "$INPUT_ROW: KWin told the saver nothing of the pointer in 10 s"
}
input_rows start_traced_saver <<'TABLE'
a key|key 30 press;key 30 release|0
a motion|move 300 300 2048 768|0
a motion on the other output|move 1500 100 2048 768|0
the left button|button left press;button left release|0
the middle button|button middle press;button middle release|0
the right button|button right press;button right release|0
the wheel does not end it|wheel 1;wheel -1|running
button 8 does not end it|button side press;button side release|running
button 9 does not end it|button extra press;button extra release|running
TABLE

# Another window mapping takes the keyboard from the saver.
start_saver
weston-simple-shm >"$work/window.log" 2>&1 &
window=$!
probe_wait 3
kill "$window" 2>/dev/null || true
wait "$window" 2>/dev/null || true
[ "$probe_status" = 0 ] || fail "another window taking the keyboard gave $probe_status, not 0"

# Plasma's primary on the second output: the leaves go there.
kwin_output Virtual-1.primary
start_saver Virtual-1 || true
kwin_shot "$work/old-primary.png" Virtual-0
[ "$(colours_in "$work/old-primary.png" 1024x768+0+0)" -eq 1 ] || fail "with Virtual-1 primary, leaves on Virtual-0"
probe_end TERM
[ "$probe_status" = 0 ] || fail "with Virtual-1 primary, SIGTERM gave $probe_status"
kwin_output Virtual-0.primary

# The compositor killed under it.
start_saver
kill -KILL "$COMPOSITOR_PID"
probe_wait 3
[ "$probe_status" = 1 ] || fail "a killed compositor gave $probe_status, not 1"
[ "$(wc -l <"$work/saver.err")" -eq 1 ] || fail "not one line on stderr: $(cat "$work/saver.err")"
test_end saver-kwin
