# Harness of the embedded-mode tests: a stand-in host window and the real
# orvalie drawing into it. Sourced by the embedded_*.sh tests; the checks
# of pictures and the display come from the Wine end-to-end harness.
#
# ctest passes ORVALIE_BIN (the saver), ORVALIE_HOST_WINDOW (the host
# stand-in) and ORVALIE_ARTIFACTS (screenshots and logs).
# shellcheck source=../e2e/leaves_checks.bash
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/leaves_checks.bash"

HOST_PID=  # set by coproc HOST
HOST_ID=
HOST_IN=
HOST_OUT=
SAVER_PID=

embedded_setup() {
  [ -x "${ORVALIE_BIN:-}" ] || e2e_fail "ORVALIE_BIN is not an executable"
  [ -x "${ORVALIE_HOST_WINDOW:-}" ] || e2e_fail "ORVALIE_HOST_WINDOW is not an executable"
  # No Wine profile to clean here.
  E2E_KEEP_SETTINGS=1
  ORVALIE_ARTIFACTS=${ORVALIE_ARTIFACTS:-$(mktemp -d)}
  rm -rf "$ORVALIE_ARTIFACTS"
  mkdir -p "$ORVALIE_ARTIFACTS"
  e2e_ensure_display
  # A scratch settings folder: the tests neither read nor write the user's.
  export XDG_CONFIG_HOME="$ORVALIE_ARTIFACTS/config"
  trap embedded_cleanup EXIT
}

embedded_cleanup() {
  [ -z "$SAVER_PID" ] || kill -9 "$SAVER_PID" 2>/dev/null || true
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

# Starts orvalie in the background: the arguments are those of env, so
# that variables may come before the program and its arguments.
saver_start() {
  env "$@" >>"$ORVALIE_ARTIFACTS/saver.log" 2>&1 &
  SAVER_PID=$!
  e2e_note "started: $* (pid $SAVER_PID)"
}

# Waits up to SECONDS for the saver to end and fails unless its status is
# EXPECTED.
saver_expect_exit() {
  local expected=$1 seconds=$2 status=0 waited=0
  while kill -0 "$SAVER_PID" 2>/dev/null; do
    [ "$waited" -lt $((seconds * 20)) ] || e2e_fail "orvalie did not end within $seconds s"
    sleep 0.05
    waited=$((waited + 1))
  done
  wait "$SAVER_PID" || status=$?
  SAVER_PID=
  [ "$status" = "$expected" ] || e2e_fail "orvalie ended with status $status, expected $expected"
}

saver_expect_running() {
  kill -0 "$SAVER_PID" 2>/dev/null || e2e_fail "orvalie ended: $1"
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

saver_cpu_ticks() {
  sed 's/^.*) //' "/proc/$SAVER_PID/stat" | awk '{ print $12 + $13 }'
}
