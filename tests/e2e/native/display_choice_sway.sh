#!/usr/bin/env bash
# The native Linux saver choosing its display at start-up, with both an X
# display and sway headless about: a table of environments and options
# and where the saver then shows (over sway's bar, or as an X window).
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
test_end display-choice
