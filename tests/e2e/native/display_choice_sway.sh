#!/usr/bin/env bash
# The native Linux saver choosing its display at start-up, with both an X
# display and sway headless about: a table of environments and options
# and where the saver then shows (over sway's bar, or as an X window),
# and one of where its settings dialog shows.
#   ORVALIE_BIN: the saver
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin sway
x_display_too

sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0"
session=$WAYLAND_DISPLAY

# Where the saver shows: "wayland" once it covers sway's bar, "x11" once
# an X window of its class exists, "root" when it runs on but shows on
# neither (drawing on the X root window); "ended" if it ended.
where_it_shows() {
  local _
  for _ in $(seq 30); do
    kill -0 "$probe_pid" 2>/dev/null || { echo ended; return; }
    output_shot HEADLESS-1 "$work/shot.png"
    [ "$(pixel "$work/shot.png" 500 5)" = "0,0,0" ] && { echo wayland; return; }
    xdotool search --classname '^orvalie$' >/dev/null 2>&1 && { echo x11; return; }
    sleep 0.1
  done
  echo root
}

while IFS='|' read -r what variables arguments expected warns; do
  # shellcheck disable=SC2086
  env -u WAYLAND_DISPLAY -u ORVALIE_BACKEND ${variables//@session@/$session} "$ORVALIE_BIN" $arguments \
    >"$work/saver.out" 2>"$work/saver.err" &
  probe_pid=$!
  got=$(where_it_shows)
  probe_end TERM
  [ "$got" = "$expected" ] || fail "$what: shows on $got, not $expected ($(cat "$work/saver.err"))"
  [ "$probe_status" -eq 0 ] || fail "$what: SIGTERM gave $probe_status"
  if [ "$warns" = warns ]; then
    [ -s "$work/saver.err" ] || fail "$what: no warning"
  fi
done <<'TABLE'
a Wayland session|WAYLAND_DISPLAY=@session@||wayland|
an X session|||x11|
forced x11 in a Wayland session|WAYLAND_DISPLAY=@session@ ORVALIE_BACKEND=x11||x11|
a host's root window in a Wayland session|WAYLAND_DISPLAY=@session@|--root|root|
no compositor answers|WAYLAND_DISPLAY=/nonexistent/wayland-9||x11|
an unknown forced value is told about|WAYLAND_DISPLAY=@session@ ORVALIE_BACKEND=mir||wayland|warns
TABLE

# "orvalie -c": the settings dialog shows on the display the saver
# chose (GTK is told so), unless the user named GTK's display themselves
# (GDK_BACKEND); on that one only, and SIGTERM ends it with 0.
on_x() { xdotool search --onlyvisible --classname '^orvalie$' >/dev/null 2>&1; }
on_sway() {
  swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    return bool(node.get("pid")) or any(walk(c) for c in node.get("nodes", []) + node.get("floating_nodes", []))
sys.exit(0 if walk(json.load(sys.stdin)) else 1)'
}

# Where the dialog shows: "x11", "wayland", "both", "ended" or "nowhere".
where_the_dialog_shows() {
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
  got=$(where_the_dialog_shows)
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
test_end display-choice
