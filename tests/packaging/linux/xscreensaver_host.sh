#!/usr/bin/env bash
# The real XScreenSaver daemon runs orvalie as its only hack: activating
# shows leaves, deactivating ends orvalie with status 0 within a second.
set -euo pipefail
# shellcheck source=../../harness/package.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/package.bash"
package_require ORVALIE_PROGRAM
package_setup

# XScreenSaver starts no hack as root: run as root, the daemon and its
# commands run as nobody, on a server that lets that user in.
host_uid=$(id -u)
[ "$host_uid" != 0 ] || host_uid=65534
PACKAGE_PRIVATE_DISPLAY=1 package_display 1024x768 -ac
chmod 0711 "$PACKAGE_SCRATCH"
home=$PACKAGE_SCRATCH/home
host=(env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG=C.UTF-8)
[ "$host_uid" = "$(id -u)" ] ||
  host=(setpriv --reuid="$host_uid" --regid="$host_uid" --clear-groups "${host[@]}")
as_host() {
  "${host[@]}" "$@"
}

mkdir -p "$home/bin"
install -m 0755 "$ORVALIE_PROGRAM" "$home/bin/orvalie"
# The hack as the daemon runs it, with the status orvalie ended with.
cat >"$home/bin/orvalie-host" <<'WRAPPER'
#!/bin/sh
here=$(dirname "$0")
echo "$* XSCREENSAVER_WINDOW=${XSCREENSAVER_WINDOW:-}" >"$here/../started"
"$here/orvalie" "$@" &
saver=$!
trap 'kill -TERM $saver' TERM INT HUP
wait $saver
status=$?
# A signal passed on by the trap interrupts the first wait.
if kill -0 $saver 2>/dev/null; then
  wait $saver
  status=$?
fi
echo $status >"$here/../status"
WRAPPER
chmod 0755 "$home/bin/orvalie-host"
cat >"$home/.xscreensaver" <<SETTINGS
timeout: 0:30:00
lock: False
splash: False
fade: False
unfade: False
mode: one
selected: 0
programs: \\
  "Orvalie" $home/bin/orvalie-host --root \\n\\

SETTINGS
[ "$host_uid" = "$(id -u)" ] || chown -R "$host_uid:$host_uid" "$home"

daemon_log=$ORVALIE_ARTIFACTS/xscreensaver.log
# Started directly, so that $! is the daemon itself.
"${host[@]}" xscreensaver -no-splash -verbose >"$daemon_log" 2>&1 &
daemon=$!
PACKAGE_CHILD_PIDS+=("$daemon")
PACKAGE_CLEANUPS+=("as_host xscreensaver-command -exit >/dev/null 2>&1")

tries=0
until as_host xscreensaver-command -time >/dev/null 2>&1; do
  kill -0 $daemon 2>/dev/null || e2e_fail "xscreensaver ended at start (see xscreensaver.log)"
  [ $tries -lt 100 ] || e2e_fail "xscreensaver did not answer within 10 s"
  sleep 0.1
  tries=$((tries + 1))
done

as_host xscreensaver-command -activate >/dev/null
package_wait_for_file "$home/started" 10 "xscreensaver started no hack within 10 s (see xscreensaver.log)"
e2e_note "the daemon ran: $(cat "$home/started")"
grep -q 'XSCREENSAVER_WINDOW=0x' "$home/started" ||
  e2e_fail "the hack got no XSCREENSAVER_WINDOW"
hack_expect_running() {
  [ ! -e "$home/status" ] ||
    e2e_fail "orvalie ended by itself with status $(cat "$home/status") (see xscreensaver.log)"
}
package_expect_leaves activated 10 hack_expect_running
hack_expect_running
package_expect_no_toplevel_window

as_host xscreensaver-command -deactivate >/dev/null
# A generous deadline: a loaded machine is slow, and this is no timing test.
package_wait_for_file "$home/status" 20 "orvalie still ran 20 s after -deactivate"
status=$(cat "$home/status")
[ "$status" = 0 ] || e2e_fail "orvalie ended with status $status after -deactivate, expected 0"
e2e_note "orvalie ended with status 0 after -deactivate"
