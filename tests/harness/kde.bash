# Sourced by the KDE tests after compositor.bash: a private headless KWin.
#
#   kde_test_begin      test_begin for KWin: exits 77 (skipped) without
#        kwin_wayland, the tools (ORVALIE_KWIN_SHOT, ORVALIE_KDE_FAKE_INPUT)
#        or dbus-daemon; kwin_stop joins the test's end
#   kwin_start [ARG...] kwin_wayland --virtual with ARGs (--width W
#        --height H, --output-count N, --scale S), a runtime folder, XDG
#        folders and a session bus of its own; its outputs are Virtual-0
#        (the origin), Virtual-1 ...; exports WAYLAND_DISPLAY (absolute),
#        XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS; exits 77 where
#        KWin cannot start here
#   kwin_stop           KWin and its bus gone (safe to call twice)
#   kwin_shot FILE [OUTPUT]
#        a PNG of the workspace, or of one output at its device pixels
#   kwin_input_start    the fake-input client (input_say as on sway)
#   kwin_output SETTING an output set as Plasma sets it (kscreen-doctor
#        output.SETTING: Virtual-1.primary, Virtual-0.scale.1.5)

KWIN_BUS_PID=
KWIN_PROGRAM=

kde_test_begin() {
  local tool
  for tool in "${ORVALIE_KWIN_SHOT:-}" "${ORVALIE_KDE_FAKE_INPUT:-}"; do
    [ -x "$tool" ] || { echo "no KDE test tool ($tool)"; exit 77; }
  done
  command -v dbus-daemon >/dev/null || { echo "no dbus-daemon"; exit 77; }
  test_begin kwin_wayland
  trap 'kwin_stop; test_cleanup' EXIT
}

# Debian's kwin_wayland carries the file capability cap_sys_resource; where
# the bounding set lacks it execve fails (EPERM), and a copy without it runs.
kwin_program() {
  if kwin_wayland --version >/dev/null 2>&1; then
    KWIN_PROGRAM=$(command -v kwin_wayland)
    return 0
  fi
  cp "$(command -v kwin_wayland)" "$COMPOSITOR_DIR/kwin_wayland"
  KWIN_PROGRAM=$COMPOSITOR_DIR/kwin_wayland
  "$KWIN_PROGRAM" --version >/dev/null 2>&1
}

# A session bus for KWin and the test, listening in DIR; its address on
# standard output, its pid in KWIN_BUS_PID.
kwin_bus_start() {
  local dir=$1
  cat >"$dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/bus</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$dir/session.conf" --fork --print-address=1 --print-pid=3 3>"$dir/bus.pid"
}

kwin_start() {
  COMPOSITOR_DIR=$(mktemp -d /tmp/orvalie-kwin.XXXXXX)
  chmod 0700 "$COMPOSITOR_DIR"
  kwin_program || { echo "kwin_wayland cannot run here: $("$KWIN_PROGRAM" --version 2>&1 | head -n 1)"; exit 77; }
  local dir=$COMPOSITOR_DIR run=$COMPOSITOR_DIR/run
  mkdir -m 0700 "$run"
  mkdir -p "$dir/share/applications" "$dir/config" "$dir/cache"
  # ScreenShot2 answers only an executable that a desktop entry names.
  cat >"$dir/share/applications/orvalie-kwin-shot.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Orvalie tests' screenshots
Exec=$(realpath "$ORVALIE_KWIN_SHOT")
NoDisplay=true
X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2
ENTRY
  local address
  address=$(kwin_bus_start "$dir") || { echo "kde: no session bus" >&2; return 1; }
  KWIN_BUS_PID=$(cat "$dir/bus.pid")
  env -i PATH=/usr/bin:/bin HOME="$dir" XDG_RUNTIME_DIR="$run" XDG_CONFIG_HOME="$dir/config" \
    XDG_CACHE_HOME="$dir/cache" XDG_DATA_DIRS="$dir/share:/usr/share" DBUS_SESSION_BUS_ADDRESS="$address" \
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
    "$KWIN_PROGRAM" --virtual --socket wayland-1 --no-lockscreen --no-global-shortcuts --no-kactivities \
    "$@" >"$dir/log" 2>&1 &
  COMPOSITOR_PID=$!
  compositor_wait_for_socket "$run/wayland-1" "$COMPOSITOR_PID" "$dir/log" || { kwin_stop; return 1; }
  export WAYLAND_DISPLAY="$run/wayland-1" XDG_RUNTIME_DIR="$run" DBUS_SESSION_BUS_ADDRESS="$address"
  # Ready when its screenshots answer.
  local tries=0
  until kwin_shot "$dir/first.png" 2>/dev/null; do
    if [ $tries -ge 100 ] || ! kill -0 "$COMPOSITOR_PID" 2>/dev/null; then
      echo "kde: KWin gives no screenshot:" >&2
      "$ORVALIE_KWIN_SHOT" "$dir/first.ppm" >&2 || true
      tail -n 20 "$dir/log" >&2
      kwin_stop
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}

kwin_stop() {
  input_stop
  compositor_stop
  if [ -n "$KWIN_BUS_PID" ]; then
    kill "$KWIN_BUS_PID" 2>/dev/null || true
    KWIN_BUS_PID=
  fi
}

kwin_shot() {
  local raw=$COMPOSITOR_DIR/shot.ppm
  "$ORVALIE_KWIN_SHOT" "$raw" "${@:2}" && convert "$raw" "$1"
}

kwin_input_start() {
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 input_start "$ORVALIE_KDE_FAKE_INPUT"
}

# Without the run's X display and home: applying a scale, kscreen also
# sets Xft.dpi on whatever X display it finds, and keeps its settings in
# the home folder; both would reach other tests.
kwin_output() {
  env -u DISPLAY HOME="$COMPOSITOR_DIR" XDG_CONFIG_HOME="$COMPOSITOR_DIR/config" \
    QT_QPA_PLATFORM=wayland KSCREEN_BACKEND_INPROCESS=1 kscreen-doctor "output.$1" \
    >>"$COMPOSITOR_DIR/kscreen.log" 2>&1
}
