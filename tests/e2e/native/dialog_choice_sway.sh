#!/usr/bin/env bash
# "orvalie -c" of the native Linux saver with both an X display and sway
# headless about: the settings dialog shows on the display the saver
# chose (GTK is told so), unless the user named GTK's display themselves
# (GDK_BACKEND); it shows on that one only, and SIGTERM ends it with 0.
#   ORVALIE_BIN: the saver
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../../.." && pwd)
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
test_begin sway
command -v xdotool >/dev/null || { echo "no xdotool"; exit 77; }

own_x=
if [ -z "${DISPLAY:-}" ]; then
  # shellcheck source=../../../scripts/xsession.sh
  source "$root/scripts/xsession.sh"
  xsession_start
  own_x=yes
fi
end_x() { [ -z "$own_x" ] || xsession_stop; }
trap 'test_cleanup; end_x' EXIT

sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0"
session=$WAYLAND_DISPLAY

on_x() { xdotool search --onlyvisible --classname '^orvalie$' >/dev/null 2>&1; }
on_sway() {
  swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    return bool(node.get("pid")) or any(walk(c) for c in node.get("nodes", []) + node.get("floating_nodes", []))
sys.exit(0 if walk(json.load(sys.stdin)) else 1)'
}

# Where the dialog shows: "x11", "wayland", "both", "ended" or "nowhere".
where_it_shows() {
  local _ x sway
  for _ in $(seq 50); do
    kill -0 "$probe_pid" 2>/dev/null || { echo ended; return; }
    x= sway=
    on_x && x=yes
    on_sway && sway=yes
    if [ -n "$x" ] || [ -n "$sway" ]; then
      # A moment more, in case a second window follows on the other.
      sleep 0.5
      on_x && x=yes
      on_sway && sway=yes
      if [ -n "$x" ] && [ -n "$sway" ]; then echo both; elif [ -n "$x" ]; then echo x11; else echo wayland; fi
      return
    fi
    sleep 0.1
  done
  echo nowhere
}

while IFS='|' read -r what variables expected; do
  # shellcheck disable=SC2086
  env -u WAYLAND_DISPLAY -u ORVALIE_BACKEND -u GDK_BACKEND ${variables//@session@/$session} NO_AT_BRIDGE=1 \
    "$ORVALIE_BIN" -c >"$work/dialog.out" 2>"$work/dialog.err" &
  probe_pid=$!
  got=$(where_it_shows)
  probe_end TERM
  [ "$got" = "$expected" ] || fail "$what: the dialog shows on $got, not $expected ($(cat "$work/dialog.err"))"
  [ "$probe_status" -eq 0 ] || fail "$what: SIGTERM gave $probe_status"
done <<'TABLE'
x11 forced in a Wayland session|WAYLAND_DISPLAY=@session@ ORVALIE_BACKEND=x11|x11
a Wayland session|WAYLAND_DISPLAY=@session@|wayland
wayland forced, the user's GDK_BACKEND=x11 kept|WAYLAND_DISPLAY=@session@ ORVALIE_BACKEND=wayland GDK_BACKEND=x11|x11
x11 forced, the user's GDK_BACKEND=wayland kept|WAYLAND_DISPLAY=@session@ ORVALIE_BACKEND=x11 GDK_BACKEND=wayland|wayland
no compositor answers|WAYLAND_DISPLAY=/nonexistent/wayland-9|x11
TABLE
test_end dialog-choice
