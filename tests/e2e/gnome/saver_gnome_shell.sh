#!/usr/bin/env bash
# The real orvalie on gnome-shell 43, headless, two monitors (Meta-0
# 1024x768 at the origin, the primary; Meta-1 800x600 right of it). The
# shell starts in its overview, as after login, and grants no activation
# to a window that asks for itself: a saver started there ends at once
# with one line and status 1 rather than run as a thumbnail. Out of the
# overview (Escape), as on mutter alone: leaves on the primary only over
# the top bar, black elsewhere, no cursor once the shell tells the saver
# of the pointer; a key, a motion, the left,
# middle and right buttons end it with 0, the wheel and the side buttons
# do not; SIGTERM ends it with 0; another window that takes the focus
# ends it; a compositor killed under it ends it with 1 and one line.
#   ORVALIE_BIN, ORVALIE_REMOTE_INPUT, ORVALIE_SCREEN_CAST
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/gnome.bash
source "$here/../../harness/gnome.bash"
gnome_test_begin gnome-shell

gnome_shell_start 1024x768 800x600 || { echo "gnome-shell does not start here"; exit 77; }
gnome_input_start

# Started in the overview.
input_say move 200 200 0 0
probe_start "$ORVALIE_BIN" overview
probe_wait 10
[ "$probe_status" = 1 ] || fail "started in the overview: $probe_status, not 1"
[ "$(wc -l <"$work/overview.err")" -eq 1 ] || fail "in the overview, not one line: $(cat "$work/overview.err")"

# Out of it.
input_say key 1 press
input_say key 1 release
sleep 1

# The shell sends the pointer's enter to a window mapped under a still
# pointer when it will, sometimes seconds late: the saver hides the
# cursor then, not before.
gnome_check_picture late

gnome_input_rows

gnome_check_compositor_killed
test_end saver-gnome-shell
