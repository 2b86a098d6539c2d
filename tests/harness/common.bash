# What the end-to-end runners share: the display, the saver process once
# started, its windows, screenshots, input, and its settings in WIN.INI
# format. Sourced by the Wine runner (wine.bash) and the native runner
# (native.bash), which say how the saver starts and where its settings
# live: e2e_setup, e2e_start_saver, e2e_win_ini, e2e_write_settings.
#
# Without DISPLAY the harness starts a private Xvfb with openbox when a
# function first needs the display (call e2e_ensure_display before reading
# windows inside a command substitution).
# E2E_KEEP_SETTINGS=1 keeps the saver's settings section, which the harness
# otherwise removes at the start and the end of a test.
#
# Every check prints "FAIL: reason" and ends the script with status 1.

E2E_HARNESS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../scripts/xsession.sh
source "$E2E_HARNESS_DIR/../../scripts/xsession.sh"
# shellcheck source=program.bash
source "$E2E_HARNESS_DIR/program.bash"

# The WM_CLASS of the saver's X windows, as a pattern; set by e2e_setup.
E2E_SAVER_CLASS=
E2E_PROFILE_SECTION=Ecrandeveille_Sorbel

E2E_SAVER_PID=
E2E_SAVER_STATUS=
E2E_WINDOW=
E2E_SCREENSHOT=
E2E_OWN_DISPLAY=0
E2E_KEEP_SETTINGS=${E2E_KEEP_SETTINGS:-0}

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_note() {
  echo "e2e: $*"
}

e2e_cleanup() {
  e2e_kill_saver
  [ "$E2E_KEEP_SETTINGS" = 1 ] || e2e_clear_settings
  if [ "$E2E_OWN_DISPLAY" = 1 ]; then
    xsession_stop
    E2E_OWN_DISPLAY=0
  fi
}

e2e_ensure_display() {
  if [ -z "${DISPLAY:-}" ]; then
    xsession_start || e2e_fail "could not start a private X display"
    E2E_OWN_DISPLAY=1
    e2e_note "started a private X display $DISPLAY"
  fi
}

# --- the saver process ------------------------------------------------------

# Waits up to SECONDS (default 10) for the saver to end; sets
# E2E_SAVER_STATUS. Returns 1 if it is still running.
e2e_wait_exit() {
  local seconds=${1:-10}
  [ -n "$E2E_SAVER_PID" ] || e2e_fail "no saver was started"
  harness_wait_status "$E2E_SAVER_PID" "$seconds" || return 1
  E2E_SAVER_STATUS=$HARNESS_STATUS
  E2E_SAVER_PID=
  return 0
}

# True, with E2E_SAVER_STATUS set, when the saver started last has ended.
e2e_saver_ended() {
  [ -n "$E2E_SAVER_PID" ] && ! harness_running "$E2E_SAVER_PID" && e2e_wait_exit 0
}

# Fails unless the saver ends within SECONDS with status EXPECTED.
e2e_expect_exit() {
  local expected=$1 seconds=$2
  e2e_wait_exit "$seconds" || e2e_fail "the saver did not end within $seconds s"
  [ "$E2E_SAVER_STATUS" = "$expected" ] ||
    e2e_fail "the saver ended with status $E2E_SAVER_STATUS, expected $expected"
}

e2e_kill_saver() {
  [ -n "$E2E_SAVER_PID" ] || return 0
  kill -9 "$E2E_SAVER_PID" 2>/dev/null || true
  wait "$E2E_SAVER_PID" 2>/dev/null || true
  E2E_SAVER_PID=
}

# --- windows on the display ------------------------------------------------

# Prints the ids of the saver's mapped X windows (Wine names their WM_CLASS
# after the executable).
e2e_saver_windows() {
  xdotool search --onlyvisible --class "$E2E_SAVER_CLASS" 2>/dev/null || true
}

# Prints "X Y WIDTH HEIGHT" of an X window, in root coordinates.
e2e_window_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { if (w != "") print x, y, w, h }'
}

# Prints "0 0 WIDTH HEIGHT" of the screen.
e2e_screen_geometry() {
  e2e_window_geometry "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
}

# Waits up to SECONDS (default 15) for any mapped window of the program
# (the settings dialog, say); sets E2E_WINDOW to the first one found.
e2e_wait_window() {
  e2e_ensure_display
  local seconds=${1:-15}
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  local windows
  while [ "$(date +%s%N)" -lt $deadline ]; do
    windows=$(e2e_saver_windows)
    if [ -n "$windows" ]; then
      E2E_WINDOW=$(head -n 1 <<<"$windows")
      return 0
    fi
    if e2e_saver_ended; then
      e2e_fail "the program ended with status $E2E_SAVER_STATUS before showing a window"
    fi
    sleep 0.1
  done
  e2e_fail "no window of the program appeared within $seconds s"
}

# Waits up to SECONDS (default 15) for a saver window that covers the whole
# screen; sets E2E_WINDOW. Fails, naming what it saw, if none appears.
e2e_wait_fullscreen_window() {
  e2e_ensure_display
  local seconds=${1:-15}
  local screen window seen=""
  screen=$(e2e_screen_geometry)
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  while [ "$(date +%s%N)" -lt $deadline ]; do
    seen=""
    for window in $(e2e_saver_windows); do
      local geometry
      geometry=$(e2e_window_geometry "$window")
      if [ "$geometry" = "$screen" ]; then
        E2E_WINDOW=$window
        return 0
      fi
      seen="$seen $window at ($geometry)"
    done
    if e2e_saver_ended; then
      e2e_fail "the saver ended with status $E2E_SAVER_STATUS before a window covered the screen"
    fi
    sleep 0.1
  done
  if [ -z "$seen" ]; then
    e2e_fail "no saver window appeared within $seconds s"
  fi
  e2e_fail "no saver window covers the screen ($screen) within $seconds s; saw:$seen"
}

# Waits up to SECONDS for every saver window to be gone; returns 1 if one
# is still mapped.
e2e_wait_no_window() {
  e2e_ensure_display
  local seconds=$1
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  while [ -n "$(e2e_saver_windows)" ]; do
    [ "$(date +%s%N)" -lt $deadline ] || return 1
    sleep 0.05
  done
}

# Fails if a saver window covering the whole screen is mapped now.
e2e_expect_no_fullscreen_window() {
  e2e_ensure_display
  local screen window
  screen=$(e2e_screen_geometry)
  for window in $(e2e_saver_windows); do
    if [ "$(e2e_window_geometry "$window")" = "$screen" ]; then
      e2e_fail "a saver window ($window) covers the screen"
    fi
  done
}

# Saves a picture of the whole screen as NAME.png in the artifact folder;
# sets E2E_SCREENSHOT to its path.
e2e_screenshot() {
  e2e_ensure_display
  E2E_SCREENSHOT="$ORVALIE_ARTIFACTS/$1.png"
  import -window root "$E2E_SCREENSHOT" || e2e_fail "could not take a screenshot"
  e2e_note "screenshot $E2E_SCREENSHOT"
}

# --- input -----------------------------------------------------------------

# Moves the pointer through XTest, to X Y or, without arguments, a little
# away from where it is.
e2e_move_mouse() {
  e2e_ensure_display
  local x y
  if [ $# -eq 2 ]; then
    x=$1 y=$2
  else
    eval "$(xdotool getmouselocation --shell)"
    x=$(((X + 37) % 200 + 10)) y=$(((Y + 23) % 200 + 10))
  fi
  xdotool mousemove "$x" "$y" || e2e_fail "xdotool could not move the pointer"
}

# --- WIN.INI -----------------------------------------------------------------

# Removes the saver's section from WIN.INI, keeping every other section.
e2e_clear_settings() {
  local ini
  ini=$(e2e_win_ini)
  [ -f "$ini" ] || return 0
  awk -v section="$E2E_PROFILE_SECTION" '
    /^[ \t]*\[/ {
      name = $0
      sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
      skipping = (tolower(name) == tolower(section))
    }
    !skipping' "$ini" >"$ini.new" && mv "$ini.new" "$ini"
}

# Prints the value of KEY in the saver's section of FILE (default the
# runner's WIN.INI); returns 1 if it is absent.
e2e_read_setting() {
  harness_read_setting "${2:-$(e2e_win_ini)}" "$E2E_PROFILE_SECTION" "$1"
}

# Fails unless KEY in the saver's section of FILE (default the runner's
# WIN.INI) is EXPECTED.
e2e_expect_setting() {
  local key=$1 expected=$2 file=${3:-$(e2e_win_ini)} actual
  actual=$(e2e_read_setting "$key" "$file") || e2e_fail "$file has no $key"
  [ "$actual" = "$expected" ] || e2e_fail "$file has $key=\"$actual\", expected \"$expected\""
}
