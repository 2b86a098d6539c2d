#!/usr/bin/env bash
# The real orvalie on mutter 43 alone, headless, two monitors (Meta-0
# 1024x768 at the origin, the primary; Meta-1 800x600 right of it),
# through xdg fullscreen: leaves in several colours that move, on the
# primary only, black on the other, no cursor; untouched it runs on. A
# key, a motion (on either monitor), the left, middle and right buttons
# each end it with 0; the wheel and the side buttons (8, 9) do not;
# SIGTERM ends it with 0; another window that takes the focus ends it; a
# compositor killed under it ends it with 1 and one line on stderr. The
# leaves follow the primary monitor GNOME's settings name.
#   ORVALIE_BIN, ORVALIE_REMOTE_INPUT, ORVALIE_SCREEN_CAST, ORVALIE_MONITOR_CONFIG
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/gnome.bash
source "$here/../../harness/gnome.bash"
gnome_test_begin mutter

mutter_start 1024x768 800x600 || { echo "mutter does not start here"; exit 77; }
gnome_input_start

gnome_check_picture

gnome_input_rows

# GNOME's own primary (its settings' choice, which moves gnome-shell's top
# bar), named before the saver starts: the leaves show on that monitor,
# the other is black.
while IFS='|' read -r what primary leaves black; do
  monitor_config primary "$primary"
  sleep 0.5
  gnome_saver_start || continue
  sleep 1.5
  gnome_shot "$work/leaves.png" "$leaves"
  gnome_shot "$work/black.png" "$black"
  [ "$(colours_in "$work/leaves.png" "$(identify -format '%wx%h+0+0' "$work/leaves.png")")" -ge 6 ] ||
    fail "$what: no leaves on $leaves"
  [ "$(colours_in "$work/black.png" "$(identify -format '%wx%h+0+0' "$work/black.png")")" -eq 1 ] ||
    fail "$what: $black is not one colour"
  probe_end TERM
  [ "$probe_status" = 0 ] || fail "$what: SIGTERM gave $probe_status"
done <<'TABLE'
the primary set to the second monitor|Meta-1|Meta-1|Meta-0
the primary set back to the first|Meta-0|Meta-0|Meta-1
TABLE

gnome_check_compositor_killed
test_end saver-mutter
