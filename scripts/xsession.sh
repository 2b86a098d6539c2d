# Sourced by the scripts and the end-to-end tests: a private X server
# (Xvfb on a free display) with openbox as its window manager.
#
#   xsession_start [WIDTHxHEIGHT [XVFB_OPTION...]]
#                                   start both, export DISPLAY; the options
#                                   go to Xvfb (-ac lets other users in)
#   xsession_stop                   end both (safe to call twice)
# XSESSION_DEPTH picks the screen's depth (default 24).
#
# Wine needs a window manager to destroy a closing window promptly, as a
# desktop has one; without it a closing saver lingers about 2 s.

XSESSION_XVFB_PID=
XSESSION_WM_PID=

xsession_start() {
  local size=${1:-1024x768}
  [ $# -eq 0 ] || shift
  local number_file
  number_file=$(mktemp)
  # -displayfd: Xvfb picks the first free display and writes its number
  # once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "${size}x${XSESSION_DEPTH:-24}" -nolisten tcp "$@" 3>"$number_file" \
    >/dev/null 2>&1 &
  XSESSION_XVFB_PID=$!
  local tries=0
  while [ ! -s "$number_file" ]; do
    if ! kill -0 "$XSESSION_XVFB_PID" 2>/dev/null || [ $tries -ge 100 ]; then
      echo "xsession: Xvfb did not start" >&2
      rm -f "$number_file"
      XSESSION_XVFB_PID=
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
  DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
  export DISPLAY
  rm -f "$number_file"

  openbox --sm-disable >/dev/null 2>&1 &
  XSESSION_WM_PID=$!
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$XSESSION_WM_PID" 2>/dev/null || [ $tries -ge 100 ]; then
      echo "xsession: openbox did not start on $DISPLAY" >&2
      xsession_stop
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}

xsession_stop() {
  local pid
  for pid in $XSESSION_WM_PID $XSESSION_XVFB_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  XSESSION_WM_PID=
  XSESSION_XVFB_PID=
}
