# shellcheck shell=bash
# shellcheck disable=SC2154 # work, probe_pid and probe_status are compositor.bash's
# Sourced by the GNOME tests, after compositor.bash: a private headless
# mutter or gnome-shell 43, with the buses and the PipeWire it needs.
#
#   gnome_test_begin PROGRAM
#        test_begin PROGRAM, and at the exit gnome_stop before the rest
#   mutter_start [MONITOR...]
#   gnome_shell_start [MONITOR...]
#        the compositor as root (both accept it) with virtual monitors
#        WIDTHxHEIGHT (Meta-0, Meta-1 ... in a row from the origin; one
#        1024x768 by default), a runtime folder, a private session bus
#        (gnome-shell also a private, empty system bus: without one it
#        waits for logind for good) and a PipeWire for its screen casts;
#        exports WAYLAND_DISPLAY (the socket's absolute path),
#        XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS; COMPOSITOR_PID is
#        the compositor's. gnome-shell starts in its overview.
#        GNOME_SETTINGS, when set: lines of a GSettings key file the
#        compositor reads (GSETTINGS_BACKEND=keyfile), e.g.
#        "[org/gnome/mutter]" "experimental-features=['scale-monitor-framebuffer']"
#   gnome_stop          ends all of it and removes its folder (safe twice)
#   gnome_shot FILE [MONITOR]
#        a PNG of a monitor (Meta-0 by default), the cursor drawn in
#        (output_shot NAME FILE, which leaves_centre uses, is the same)
#   gnome_input_start   input_start with the remote desktop tool: then
#        input_say, input_stop as on sway
#   monitor_config primary CONNECTOR | scale CONNECTOR SCALE
#        the monitor settings changed, as GNOME's settings panel does
#   ORVALIE_REMOTE_INPUT, ORVALIE_SCREEN_CAST, ORVALIE_MONITOR_CONFIG: the
#        tools (tests/support/gnome)

GNOME_DIR=
GNOME_SETTINGS=()
# PipeWire, WirePlumber and other programs of the session, ended after
# the compositor; then the buses (dbus-daemon here ignores SIGTERM).
GNOME_HELPERS=()
GNOME_BUSES=()

gnome_test_begin() {
  test_begin "$1"
  trap 'gnome_stop; test_cleanup' EXIT
}

# A private bus of TYPE (session, system) that allows everything; its
# address in GNOME_BUS. dbus-daemon forks: its pid goes to GNOME_BUSES.
gnome_bus() {
  local type=$1 answer
  cat >"$GNOME_DIR/$type.conf" <<CONF
<busconfig>
  <type>$type</type>
  <listen>unix:path=$GNOME_DIR/$type-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
CONF
  answer=$(dbus-daemon --config-file="$GNOME_DIR/$type.conf" --fork --print-address=1 --print-pid=1) || return 1
  GNOME_BUSES+=("$(sed -n 2p <<<"$answer")")
  GNOME_BUS=$(sed -n 1p <<<"$answer")
}

# Runs a program of the session in the background with the session's
# environment only; its pid in GNOME_LAST_PID.
gnome_run() {
  local log=$1
  shift
  env -i PATH=/usr/bin:/bin HOME="$GNOME_DIR" XDG_RUNTIME_DIR="$GNOME_DIR" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
    ${GNOME_SYSTEM_BUS:+DBUS_SYSTEM_BUS_ADDRESS="$GNOME_SYSTEM_BUS"} \
    ${GNOME_SETTINGS[0]:+GSETTINGS_BACKEND=keyfile} "$@" >"$GNOME_DIR/$log" 2>&1 &
  GNOME_LAST_PID=$!
}

# Waits (at most 20 s) until NAME is owned on the session bus.
gnome_wait_for_name() {
  local tries=0
  until gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true; do
    if ! kill -0 "$COMPOSITOR_PID" 2>/dev/null || [ $tries -ge 200 ]; then
      echo "gnome: no $1 on the session bus" >&2
      tail -n 20 "$GNOME_DIR/log" >&2
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}

# gnome_launch PROGRAM WITH_SYSTEM_BUS [MONITOR...]
gnome_launch() {
  local program=$1 system=$2
  shift 2
  [ $# -gt 0 ] || set -- 1024x768
  GNOME_DIR=$(mktemp -d /tmp/orvalie-gnome.XXXXXX)
  chmod 0700 "$GNOME_DIR"
  export XDG_RUNTIME_DIR=$GNOME_DIR
  gnome_bus session || return 1
  export DBUS_SESSION_BUS_ADDRESS=$GNOME_BUS
  GNOME_SYSTEM_BUS=
  if [ "$system" = yes ]; then
    gnome_bus system || return 1
    GNOME_SYSTEM_BUS=$GNOME_BUS
  fi
  gnome_run pipewire.log pipewire
  GNOME_HELPERS+=("$GNOME_LAST_PID")
  gnome_run wireplumber.log wireplumber
  GNOME_HELPERS+=("$GNOME_LAST_PID")
  if [ "${#GNOME_SETTINGS[@]}" -gt 0 ]; then
    mkdir -p "$GNOME_DIR/.config/glib-2.0/settings"
    printf '%s\n' "${GNOME_SETTINGS[@]}" >"$GNOME_DIR/.config/glib-2.0/settings/keyfile"
  fi
  local monitor monitors=()
  for monitor in "$@"; do monitors+=(--virtual-monitor "$monitor"); done
  gnome_run log "$program" --headless --wayland --no-x11 --wayland-display wayland-1 "${monitors[@]}"
  COMPOSITOR_PID=$GNOME_LAST_PID
  compositor_wait_for_socket "$GNOME_DIR/wayland-1" "$COMPOSITOR_PID" "$GNOME_DIR/log" || return 1
  export WAYLAND_DISPLAY="$GNOME_DIR/wayland-1"
  gnome_wait_for_name org.gnome.Mutter.RemoteDesktop || return 1
}

mutter_start() {
  gnome_launch mutter no "$@"
}

gnome_shell_start() {
  gnome_launch gnome-shell yes "$@" || return 1
  # The shell's own interface comes once its JavaScript has started.
  gnome_wait_for_name org.gnome.Shell || return 1
  wait_for_line "$GNOME_DIR/log" "GNOME Shell started" || return 1
  sleep 1
}

# Ends a process of the session: SIGTERM, and SIGKILL after 5 s (mutter 43
# headless may never end on SIGTERM alone).
gnome_end() {
  local tries=0
  kill "$1" 2>/dev/null || return 0
  while kill -0 "$1" 2>/dev/null && [ $tries -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

gnome_stop() {
  input_stop
  [ -z "$COMPOSITOR_PID" ] || gnome_end "$COMPOSITOR_PID"
  COMPOSITOR_PID=
  local pid
  for pid in "${GNOME_HELPERS[@]}"; do gnome_end "$pid"; done
  for pid in "${GNOME_BUSES[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  GNOME_HELPERS=() GNOME_BUSES=()
  [ -z "$GNOME_DIR" ] || rm -rf "$GNOME_DIR"
  GNOME_DIR=
}

gnome_shot() {
  "$ORVALIE_SCREEN_CAST" "${2:-Meta-0}" "$1"
}

gnome_input_start() {
  input_start "$ORVALIE_REMOTE_INPUT"
}

monitor_config() {
  "$ORVALIE_MONITOR_CONFIG" "$@"
}

# Starts the saver (probe "saver") with the pointer resting at 200,200 of
# Meta-0 (where the input runs), and waits until it covers the monitor's
# top edge (the desktop's background there, gnome-shell's top bar); fails
# and returns 1 if not.
gnome_saver_start() {
  if [ -n "${VIRTUAL_INPUT_PID:-}" ] && kill -0 "$VIRTUAL_INPUT_PID" 2>/dev/null; then
    input_say move 200 200 0 0
  fi
  probe_start "$ORVALIE_BIN" saver
  local tries=0
  until gnome_shot "$work/start.png" && [ "$(pixel "$work/start.png" 500 5)" = "0,0,0" ]; do
    if [ $tries -ge 30 ] || ! kill -0 "$probe_pid" 2>/dev/null; then
      fail "the saver did not cover the monitor: $(cat "$work/saver.err")"
      return 1
    fi
    sleep 0.2
    tries=$((tries + 1))
  done
}

# A normal window of another program (foot) mapped while the saver runs.
gnome_other_window() {
  WAYLAND_DISPLAY=$WAYLAND_DISPLAY foot -o colors.background=e0e000 sleep 30 >/dev/null 2>&1 &
  GNOME_HELPERS+=("$!")
}

# A saver started on two monitors (Meta-0 1024x768, the primary, and
# Meta-1 800x600), untouched for seconds: leaves in several colours that
# move on the primary only, black elsewhere, no cursor; SIGTERM ends it
# with 0. With "late" (gnome-shell, which tells a window mapped under a
# still pointer of that pointer when it will, seconds late or only at the
# next move) the saver's protocol trace says when the pointer entered:
# no cursor within 2 s of that, and a cursor is no fault before it.
#   gnome_check_picture [late]
gnome_check_picture() {
  local late=${1:-} cursor_tries=0
  if [ "$late" = late ]; then
    export WAYLAND_DEBUG=1
    gnome_saver_start || { unset WAYLAND_DEBUG; return 0; }
    unset WAYLAND_DEBUG
  else
    gnome_saver_start || return 0
  fi
  sleep 1
  gnome_shot "$work/primary-1.png" Meta-0
  gnome_shot "$work/other.png" Meta-1
  sleep 2
  gnome_shot "$work/primary-2.png" Meta-0
  kill -0 "$probe_pid" || fail "the saver ended untouched"
  local colours point
  colours=$(colours_in "$work/primary-1.png" 1024x768+0+0)
  [ "$colours" -ge 6 ] || fail "only $colours colours on the primary monitor"
  ! cmp -s "$work/primary-1.png" "$work/primary-2.png" || fail "the leaves do not move"
  [ "$(colours_in "$work/other.png" 800x600+0+0)" -eq 1 ] || fail "the other monitor is not one colour"
  [ "$(pixel "$work/other.png" 400 5)" = "0,0,0" ] || fail "the other monitor is not black"
  for point in "0 0" "500 5" "1023 767" "20 700"; do
    # shellcheck disable=SC2086
    [ "$(pixel "$work/primary-1.png" $point)" = "0,0,0" ] || fail "the primary monitor at $point is not black"
  done
  # The screen cast draws the cursor in: where the pointer rests (black,
  # the leaves start near the centre) one colour means no cursor.
  local shot=$work/primary-1.png
  if [ "$late" = late ]; then
    local waited=0
    until grep -q 'wl_pointer@[0-9]*\.enter' "$work/saver.err"; do
      if [ $waited -ge 100 ]; then
        echo "note: the shell told the saver nothing of the pointer in 20 s (the cursor shows until the next move)"
        break
      fi
      sleep 0.2
      waited=$((waited + 1))
    done
    grep -q 'wl_pointer@[0-9]*\.enter' "$work/saver.err" && cursor_tries=10
    shot=$work/cursor.png
    gnome_shot "$shot" Meta-0
    [ "$cursor_tries" -gt 0 ] || shot=
  fi
  until [ -z "$shot" ] || [ "$(colours_in "$shot" 30x30+195+195)" -eq 1 ]; do
    if [ "$cursor_tries" -le 0 ]; then
      fail "a cursor over the saver"
      break
    fi
    sleep 0.2
    shot=$work/cursor.png
    gnome_shot "$shot" Meta-0
    cursor_tries=$((cursor_tries - 1))
  done
  probe_end TERM
  [ "$probe_status" -eq 0 ] || fail "SIGTERM gave status $probe_status"
}

# The input rows of GNOME's compositors (two monitors, Meta-0 1024x768
# and Meta-1 800x600 right of it), over input_rows: each input ends the
# saver with 0 or leaves it running.
gnome_input_rows() {
  input_rows gnome_saver_start gnome_other_window <<'TABLE'
a key|key 30 press;key 30 release|0
a motion|move 300 300 0 0|0
a motion on the other monitor|move 1100 100 0 0|0
the left button|button left press;button left release|0
the middle button|button middle press;button middle release|0
the right button|button right press;button right release|0
the wheel does not end it|wheel 1;wheel -1|running
the side button (8) does not end it|button side press;button side release|running
the extra button (9) does not end it|button extra press;button extra release|running
another window taking the focus|window|0
TABLE
}

# The compositor killed under a saver: status 1 and one line on stderr.
gnome_check_compositor_killed() {
  gnome_saver_start || return 0
  kill -KILL "$COMPOSITOR_PID"
  probe_wait 3
  [ "$probe_status" = 1 ] || fail "a killed compositor gave $probe_status, not 1"
  [ "$(wc -l <"$work/saver.err")" -eq 1 ] || fail "not one line on stderr: $(cat "$work/saver.err")"
}

# compositor.bash's helpers that take pictures of an output by name
# (leaves_centre) take them through the screen cast here.
output_shot() {
  gnome_shot "$2" "$1"
}
