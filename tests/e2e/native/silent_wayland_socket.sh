#!/usr/bin/env bash
# A Wayland session whose socket accepts and never answers (a compositor
# that hangs): the saver and its settings dialog do not wait on it for
# good, but show on the X display after the compositor had its moment to
# answer; without an X display the saver ends with status 1 and one line
# that names both displays.
#   ORVALIE_BIN: the saver
set -euo pipefail
# shellcheck source=../../harness/compositor.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/compositor.bash"
test_begin python3
x_display_too

# Accepts every connection and says nothing.
silent="$work/silent-wayland"
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    held.append(server.accept()[0])
' "$silent" &
listener=$!
trap 'kill "$listener" 2>/dev/null || true; test_cleanup' EXIT
for _ in $(seq 100); do [ -S "$silent" ] && break; sleep 0.05; done
[ -S "$silent" ] || { fail "the silent socket never appeared"; test_end silent-wayland-socket; }

# The saver and the dialog each on X, in time (a generous deadline: what
# is checked is that they do not hang).
on_x() { xdotool search --onlyvisible --classname '^orvalie$' >/dev/null 2>&1; }
shows_on_x() {
  local _
  for _ in $(seq 200); do
    kill -0 "$probe_pid" 2>/dev/null || return 1
    on_x && return 0
    sleep 0.1
  done
  return 1
}
for arguments in "" "-c"; do
  # shellcheck disable=SC2086
  probe_start env probe -u ORVALIE_BACKEND WAYLAND_DISPLAY="$silent" "$ORVALIE_BIN" $arguments
  shows_on_x || fail "orvalie $arguments: not shown on X within 20 s ($(cat "$work/probe.err"))"
  probe_end TERM
  [ "$probe_status" = 0 ] || fail "orvalie $arguments: SIGTERM gave $probe_status"
done

# No X display either: one line, status 1.
probe_start env probe -u ORVALIE_BACKEND -u DISPLAY WAYLAND_DISPLAY="$silent" "$ORVALIE_BIN"
probe_wait 20
[ "$probe_status" = 1 ] || fail "without an X display: status $probe_status, not 1"
[ "$(wc -l <"$work/probe.err")" -eq 1 ] || fail "without an X display: not one line: $(cat "$work/probe.err")"
grep -q "WAYLAND_DISPLAY" "$work/probe.err" || fail "the line does not name WAYLAND_DISPLAY: $(cat "$work/probe.err")"
test_end silent-wayland-socket
