# Harness of the embedded-mode tests: a stand-in host window and the real
# orvalie drawing into it. Sourced by the tests/e2e/x11/embedded_*.sh tests;
# starting and ending the saver, its settings folder, the display and the
# checks of pictures come from the native runner.
#
# ctest passes ORVALIE_BIN (the saver), ORVALIE_HOST_WINDOW (the host
# stand-in) and ORVALIE_ARTIFACTS (screenshots and logs).
# shellcheck source=native.bash
source "$(dirname "${BASH_SOURCE[0]}")/native.bash"

HOST_PID=  # set by coproc HOST
HOST_ID=
HOST_IN=
HOST_OUT=

embedded_setup() {
  [ -x "${ORVALIE_HOST_WINDOW:-}" ] || e2e_fail "ORVALIE_HOST_WINDOW is not an executable"
  # Only the tests name a host window.
  unset XSCREENSAVER_WINDOW
  e2e_setup
  e2e_ensure_display
  trap embedded_cleanup EXIT
}

embedded_cleanup() {
  if [ -n "$HOST_PID" ]; then
    echo quit >&"$HOST_IN" 2>/dev/null || true
    kill "$HOST_PID" 2>/dev/null || true
  fi
  e2e_cleanup
}

# Opens a host window WIDTH HEIGHT at X Y; sets HOST_ID (0x hex).
host_open() {
  coproc HOST { "$ORVALIE_HOST_WINDOW" "$@"; }
  HOST_IN=${HOST[1]}
  HOST_OUT=${HOST[0]}
  read -r -t 10 HOST_ID <&"$HOST_OUT" || e2e_fail "the host window did not open"
  e2e_note "host window $HOST_ID ($*)"
}

# Ends the host stand-in.
host_close() {
  echo quit >&"$HOST_IN"
  wait "$HOST_PID" 2>/dev/null || true
  HOST_PID=
}

# Sends the host stand-in a command (resize W H, destroy) and waits for it.
host_do() {
  local answer
  echo "$*" >&"$HOST_IN"
  read -r -t 10 answer <&"$HOST_OUT" || e2e_fail "the host did not answer to: $*"
}

# Starts orvalie in the host's window (XSCREENSAVER_WINDOW, then --root)
# or by --window-id, with the settings options given.
saver_start_in_host() {
  local how=$1
  shift
  if [ "$how" = variable ]; then
    XSCREENSAVER_WINDOW=$HOST_ID e2e_start_saver --root "$@"
  else
    e2e_start_saver --window-id "$((HOST_ID))" "$@"
  fi
}

saver_expect_running() {
  ! e2e_saver_ended || e2e_fail "orvalie ended with status $E2E_SAVER_STATUS: $1"
}

saver_terminate() {
  kill -TERM "$(x11_e2e_saver_process)"
}

# Crops PICTURE to WxH+X+Y into NAME.png in the artifacts; prints the path.
picture_part() {
  local picture=$1 geometry=$2 name=$3
  convert "$picture" -crop "$geometry" +repage "$ORVALIE_ARTIFACTS/$name.png" || e2e_fail "could not crop $picture"
  echo "$ORVALIE_ARTIFACTS/$name.png"
}

# Blanks WxH+X+Y of PICTURE (to compare what lies outside it).
picture_outside() {
  local picture=$1 geometry=$2 name=$3 width height x y
  IFS='x+' read -r width height x y <<<"$geometry"
  convert "$picture" -fill '#123456' -draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))" \
    "$ORVALIE_ARTIFACTS/$name.png" || e2e_fail "could not mask $picture"
  echo "$ORVALIE_ARTIFACTS/$name.png"
}

# Fails unless every pixel of PICTURE that is not black lies inside
# WxH+X+Y.
picture_expect_drawing_within() {
  local picture=$1 geometry=$2 box width height x y bw bh bx by
  box=$(convert "$picture" -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
  IFS='x+' read -r width height x y <<<"$geometry"
  IFS='x+' read -r bw bh bx by <<<"$box"
  # The border added one pixel on each side.
  bx=$((bx - 1))
  by=$((by - 1))
  [ "$bx" -ge "$x" ] && [ "$by" -ge "$y" ] && [ $((bx + bw)) -le $((x + width)) ] && [ $((by + bh)) -le $((y + height)) ] ||
    e2e_fail "$(basename "$picture"): drawing at ${box} reaches outside $geometry"
}

# Prints how many pixels of PICTURE have the colour #RRGGBB.
picture_colour_pixels() {
  convert "$1" -depth 8 -format %c histogram:info:- | awk -v colour="$2" '
    index(toupper($0), toupper(colour)) { count = $1; sub(/:$/, "", count); total += count }
    END { print total + 0 }'
}
