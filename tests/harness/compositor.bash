# Sourced by the Wayland tests: a private headless compositor.
#
#   sway_start OUTPUTS [CONFIG_LINE...]
#        sway 1.7 headless with OUTPUTS outputs (HEADLESS-1 ...), a bar and
#        no XWayland, as uid 65534 (sway refuses root) with a runtime
#        folder of its own; exports WAYLAND_DISPLAY (the socket's absolute
#        path, so root clients reach it), XDG_RUNTIME_DIR and SWAYSOCK
#   weston_start [WIDTH HEIGHT [SCALE [IDLE]]]
#        weston 10 headless as root (no layer shell, no seat), with its
#        screenshooter allowed, an output of that logical size (SCALE times
#        as many device pixels), asleep (outputs off, nothing repainted)
#        after IDLE seconds without input (0, the default: never); exports
#        WAYLAND_DISPLAY
#   weston_shot FILE    a PNG of weston's output (weston-screenshooter)
#   sway_side_by_side [CONFIG_LINE...]
#        sway_start with the two outputs most tests use: HEADLESS-1
#        1024x768 at the origin (the primary), HEADLESS-2 800x600 right of it
#   sway_with_unpluggable [CONFIG_LINE...]
#        a second sway, as sway_start's, whose outputs are HEADLESS-1 and
#        WL-1, a window on a first sway (sway_start 1, 1024x768, its bar
#        on top); exports the second one's WAYLAND_DISPLAY, SWAYSOCK and
#        XDG_RUNTIME_DIR (output_shot works on its HEADLESS-1)
#   sway_unplug         closes WL-1's window: WL-1 goes, as an unplugged
#        monitor does (sway 1.7 removes no headless output)
#   normal_window       a yellow terminal window (foot) on sway
#   sway_desktop_to_cover
#        sway_side_by_side with a normal window on the first output and
#        the virtual input started: what a cover must hide
#   compositor_stop     end it and remove its folder (safe to call twice)
#   x_display_too       an X display beside the compositor: the run's
#        (DISPLAY), else a private one (scripts/xsession.sh) that the test's
#        end stops; exits 77 (skipped) without xdotool
#   output_shot NAME FILE
#        a PNG of one sway output (grim)
#   pixel FILE X Y      the PNG's pixel as "R,G,B"
#   black_percent FILE  the share of a PNG's pixels that are black, in percent
#   drawing_centre FILE the centre of a PNG's pixels that are not black, "X Y"
#   device_pixels FILE  over the middle of a PNG, "ODD EVEN COLOURS": colour
#        edges within pixel pairs (none in a picture enlarged twice), between
#        them, and the distinct colours (few unless blurred)
#   expect_sharp_picture WHAT FILE, expect_centred_nearer WHAT XY RIGHT WRONG,
#   expect_viewport_buffer WHAT TRACE SIZE DESTINATION
#        checks of a high-density picture and of a fractional scale's buffers
#   input_rows START [OTHER]
#        a table of input cases on standard input, each on a saver of its own
#   leaves_centre OUTPUT NAME [SHOT]
#        the leaves' centre on an output over several pictures
#        ($work/NAME-1.png ...) that SHOT takes (output_shot: sway's), "X Y"

COMPOSITOR_PID=
COMPOSITOR_DIR=
COMPOSITOR_USER=65534
COMPOSITOR_HARNESS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=program.bash
source "$COMPOSITOR_HARNESS_DIR/program.bash"
# The second sway of sway_with_unpluggable, and the first one's IPC.
NESTED_PID=
NESTED_DIR=
HOST_SWAYSOCK=

# Waits until PID's socket SOCKET exists; else stops everything.
#   compositor_wait_for_socket SOCKET PID LOG
compositor_wait_for_socket() {
  local tries=0
  until [ -S "$1" ]; do
    if ! kill -0 "$2" 2>/dev/null || [ $tries -ge 100 ]; then
      echo "compositor: no socket $1" >&2
      [ -f "$3" ] && tail -n 20 "$3" >&2
      compositor_stop
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}

# Starts sway in a folder of its own (SWAY_DIR, SWAY_PID), with the
# variables that choose its backends ("NAME=value ...") and the config
# lines after the common ones, and waits until it and its bar are ready;
# exports its WAYLAND_DISPLAY, SWAYSOCK and XDG_RUNTIME_DIR.
sway_launch() {
  local variables=$1
  shift
  SWAY_DIR=$(mktemp -d /tmp/orvalie-sway.XXXXXX)
  chown "$COMPOSITOR_USER:$COMPOSITOR_USER" "$SWAY_DIR"
  chmod 0700 "$SWAY_DIR"
  {
    echo "xwayland disable"
    echo "default_border none"
    echo "output * background #204060 solid_color"
    echo "bar {"
    echo "  position top"
    echo "  status_command exec sleep 100000"
    echo "  colors {"
    echo "    background #d02020"
    echo "  }"
    echo "}"
    local line
    for line in "$@"; do echo "$line"; done
  } >"$SWAY_DIR/config"
  chown "$COMPOSITOR_USER:$COMPOSITOR_USER" "$SWAY_DIR/config"
  # shellcheck disable=SC2086
  setpriv --reuid="$COMPOSITOR_USER" --regid="$COMPOSITOR_USER" --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$SWAY_DIR" XDG_RUNTIME_DIR="$SWAY_DIR" \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 $variables \
    sway -c "$SWAY_DIR/config" >"$SWAY_DIR/log" 2>&1 &
  SWAY_PID=$!
  if ! compositor_wait_for_socket "$SWAY_DIR/wayland-1" "$SWAY_PID" "$SWAY_DIR/log"; then
    sway_launch_failed
    return 1
  fi
  local tries=0
  until SWAYSOCK=$(compgen -G "$SWAY_DIR/sway-ipc.*.sock") && [ -S "$SWAYSOCK" ]; do
    if [ $tries -ge 100 ]; then
      echo "compositor: sway gave no IPC socket" >&2
      sway_launch_failed
      compositor_stop
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
  export SWAYSOCK
  export WAYLAND_DISPLAY="$SWAY_DIR/wayland-1"
  # As in a session: GTK looks for the runtime folder.
  export XDG_RUNTIME_DIR="$SWAY_DIR"
  # The bar is a client of its own (not sway's child: sway forks it twice):
  # wait until it shows on HEADLESS-1.
  tries=0
  until grim -o HEADLESS-1 "$SWAY_DIR/bar.png" 2>/dev/null && [ "$(pixel "$SWAY_DIR/bar.png" 500 5)" = "208,32,32" ]; do
    [ $tries -ge 50 ] && break
    sleep 0.1
    tries=$((tries + 1))
  done
  sleep 0.3
}

sway_launch_failed() { compositor_end "$SWAY_PID" "$SWAY_DIR"; }

sway_start() {
  local outputs=${1:-1}
  [ $# -eq 0 ] || shift
  sway_launch "WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=$outputs" "$@" || return 1
  COMPOSITOR_DIR=$SWAY_DIR COMPOSITOR_PID=$SWAY_PID
}

sway_with_unpluggable() {
  sway_start 1 "output HEADLESS-1 resolution 1024x768 position 0 0" || return 1
  HOST_SWAYSOCK=$SWAYSOCK
  sway_launch "WAYLAND_DISPLAY=$WAYLAND_DISPLAY WLR_BACKENDS=headless,wayland WLR_HEADLESS_OUTPUTS=1 WLR_WL_OUTPUTS=1" \
    "$@" || return 1
  NESTED_DIR=$SWAY_DIR NESTED_PID=$SWAY_PID
}

sway_unplug() {
  SWAYSOCK=$HOST_SWAYSOCK swaymsg -q '[app_id="wlroots"] kill'
}

sway_side_by_side() {
  sway_start 2 "output HEADLESS-1 resolution 1024x768 position 0 0" \
    "output HEADLESS-2 resolution 800x600 position 1024 0" "$@"
}

normal_window() {
  swaymsg -q exec "foot -o colors.background=e0e000 sleep 600"
}

sway_desktop_to_cover() {
  sway_side_by_side
  normal_window
  input_start
}

weston_start() {
  local width=${1:-1024} height=${2:-768} scale=${3:-1} idle=${4:-0}
  COMPOSITOR_DIR=$(mktemp -d /tmp/orvalie-weston.XXXXXX)
  chmod 0700 "$COMPOSITOR_DIR"
  env -i PATH=/usr/bin:/bin HOME="$COMPOSITOR_DIR" XDG_RUNTIME_DIR="$COMPOSITOR_DIR" \
    weston --backend=headless-backend.so --use-pixman --width="$width" --height="$height" --scale="$scale" \
    --socket=wayland-1 --idle-time="$idle" --debug >"$COMPOSITOR_DIR/log" 2>&1 &
  COMPOSITOR_PID=$!
  compositor_wait_for_socket "$COMPOSITOR_DIR/wayland-1" "$COMPOSITOR_PID" "$COMPOSITOR_DIR/log" || return 1
  export WAYLAND_DISPLAY="$COMPOSITOR_DIR/wayland-1"
}

weston_shot() {
  local shots="$COMPOSITOR_DIR/shots"
  rm -rf "$shots" && mkdir "$shots"
  (cd "$shots" && XDG_RUNTIME_DIR="$COMPOSITOR_DIR" weston-screenshooter >/dev/null 2>&1) || return 1
  mv "$shots"/wayland-screenshot*.png "$1"
}

# Ends a compositor and removes its folder.
#   compositor_end PID DIR      (either may be empty)
compositor_end() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
  [ -z "$2" ] || rm -rf "$2"
}

compositor_stop() {
  compositor_end "$NESTED_PID" "$NESTED_DIR"
  compositor_end "$COMPOSITOR_PID" "$COMPOSITOR_DIR"
  NESTED_PID= NESTED_DIR= COMPOSITOR_PID= COMPOSITOR_DIR=
}

output_shot() {
  grim -o "$1" "$2"
}

pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
  echo
}

black_percent() {
  convert "$1" -fill white +opaque black -colorspace gray -format '%[fx:int(100*(1-mean))]' info:
  echo
}

# The centre of the pixels that are not black in a PNG, as "X Y".
drawing_centre() {
  local width
  width=$(identify -format '%w' "$1")
  convert "$1" -colorspace gray -threshold 0 -depth 8 gray:- | python3 -c '
import sys
width = int(sys.argv[1])
data = sys.stdin.buffer.read()
xs = ys = count = 0
for i, value in enumerate(data):
    if value:
        xs += i % width
        ys += i // width
        count += 1
print(xs // max(count, 1), ys // max(count, 1))' "$width"
}

# The leaves' centre on an output, over several pictures a third of a
# second apart (one near leaf alone can pull a single picture's centre),
# as "X Y"; the pictures are NAME-1.png ... in the work folder.
leaves_centre() {
  local output=$1 name=$2 shot=${3:-output_shot} i x y sum_x=0 sum_y=0 shots=6
  for ((i = 1; i <= shots; i++)); do
    if [ "$shot" = output_shot ]; then
      output_shot "$output" "$work/$name-$i.png"
    else
      "$shot" "$work/$name-$i.png" "$output"
    fi
    read -r x y < <(drawing_centre "$work/$name-$i.png")
    sum_x=$((sum_x + x)) sum_y=$((sum_y + y))
    sleep 0.3
  done
  echo $((sum_x / shots)) $((sum_y / shots))
}

# Over the middle of a PNG (where the leaves are), "ODD EVEN COLOURS": the
# colour edges between pixels 2k and 2k+1 (none in a picture enlarged
# twice), those between 2k-1 and 2k, and the distinct colours.
device_pixels() {
  local width height
  read -r width height <<<"$(identify -format '%w %h' "$1")"
  convert "$1" -crop "$((width / 2))x$((height / 2))+$((width / 4))+$((height / 4))" +repage -depth 8 rgb:- |
    python3 -c '
import sys
width = int(sys.argv[1])
data = sys.stdin.buffer.read()
rows = [data[i:i + 3 * width] for i in range(0, len(data), 3 * width)]
edges = [0, 0]
colours = set()
above = None
for y, row in enumerate(rows):
    pixels = [row[i:i + 3] for i in range(0, len(row), 3)]
    colours.update(pixels)
    for x in range(1, len(pixels)):
        if pixels[x] != pixels[x - 1]:
            edges[x % 2] += 1
    if above is not None:
        for x in range(len(pixels)):
            if pixels[x] != above[x]:
                edges[y % 2] += 1
    above = pixels
print(edges[1], edges[0], len(colours))' "$((width / 2))"
}

# Fails, naming WHAT, unless the PNG SHOT shows the saver at its own
# pixels: mostly black, colour edges within pixel pairs (no 2x2 blocks)
# and few colours (no blur).
expect_sharp_picture() {
  local what=$1 shot=$2 odd even colours
  [ "$(black_percent "$shot")" -ge 50 ] || fail "$what: the output is not mostly black"
  read -r odd even colours < <(device_pixels "$shot")
  [ "$odd" -gt 0 ] && [ "$((4 * odd))" -ge "$even" ] ||
    fail "$what: $odd colour edges within pixel pairs, $even between them: 2x2 blocks"
  [ "$colours" -le 64 ] || fail "$what: $colours colours: the leaves are blurred"
}

# Fails, naming WHAT, unless the leaves' centre "X Y" lies nearer "CX CY"
# (where they belong) than "WX WY" (where a fault would put them).
expect_centred_nearer() {
  local what=$1 x y cx cy wx wy
  read -r x y <<<"$2"
  read -r cx cy <<<"$3"
  read -r wx wy <<<"$4"
  [ "$(((x - cx) ** 2 + (y - cy) ** 2))" -lt "$(((x - wx) ** 2 + (y - wy) ** 2))" ] ||
    fail "$what: the leaves are centred at $x,$y, nearer $wx,$wy than $cx,$cy"
}

# Fails, naming WHAT, unless the saver's protocol trace TRACE shows its
# last buffer of SIZE ("WxH") shown through a viewport at "W, H".
expect_viewport_buffer() {
  local what=$1 trace=$2 size=$3 destination=$4 buffer
  buffer=$(grep -o 'create_buffer([^)]*)' "$trace" | tail -n 1 | awk -F', ' '{ print $3 "x" $4 }')
  [ "$buffer" = "$size" ] || fail "$what the saver draws ${buffer:-nothing}, not $size"
  grep -q "set_destination($destination)" "$trace" ||
    fail "$what no viewport shows the buffer at ${destination/, /x}"
}

# Rows "WHAT|STEP;STEP...|STATUS" on standard input: each starts a saver
# with the command START (the row's WHAT in INPUT_ROW; a row whose start
# fails is left), gives it the steps (input_say commands; "window": the
# command OTHER maps another program's window) and wants the status it
# ends with ("running": not within 3 s).
INPUT_ROW=
input_rows() {
  local start=$1 other=${2:-} what commands expected step steps
  while IFS='|' read -r what commands expected; do
    INPUT_ROW=$what
    "$start" || continue
    IFS=';' read -ra steps <<<"$commands"
    for step in "${steps[@]}"; do
      if [ "$step" = window ]; then
        "$other"
      else
        # shellcheck disable=SC2086
        input_say $step
      fi
    done
    probe_wait 3
    [ "$probe_status" = "$expected" ] || fail "$what: $probe_status, not $expected"
  done
}

# The virtual pointer and keyboard (virtual_input: PROGRAM, else
# ORVALIE_VIRTUAL_INPUT): started once, then one command at a time, each
# answered once sway has handled it; input_stop ends it.
#   input_start [PROGRAM]      input_say COMMAND...      input_stop
input_start() {
  local program=${1:-$ORVALIE_VIRTUAL_INPUT}
  coproc VIRTUAL_INPUT { "$program"; }
  local answer
  read -r -t 10 answer <&"${VIRTUAL_INPUT[0]}" || answer=
  [ "$answer" = ready ] || { echo "compositor: no virtual input ($answer)" >&2; return 1; }
}

input_stop() {
  [ -n "${VIRTUAL_INPUT_PID:-}" ] || return 0
  local pid=$VIRTUAL_INPUT_PID
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

input_say() {
  local answer
  echo "$*" >&"${VIRTUAL_INPUT[1]}"
  read -r -t 10 answer <&"${VIRTUAL_INPUT[0]}" || answer=
  [ "$answer" = ok ] || { echo "compositor: '$*' gave '$answer'" >&2; return 1; }
}

# Waits (at most 5 s) until FILE has a line matching the extended regular
# expression PATTERN.
wait_for_line() {
  local file=$1 pattern=$2 tries=0
  until grep -Eq "$pattern" "$file"; do
    if [ $tries -ge 50 ]; then
      echo "compositor: no line '$pattern' in $file:" >&2
      cat "$file" >&2
      return 1
    fi
    sleep 0.1
    tries=$((tries + 1))
  done
}

# Distinct colours in a WIDTHxHEIGHT+X+Y part of a PNG (1: one flat area).
colours_in() {
  convert "$1" -crop "$2" +repage -format '%k' info:
}

# For a test script: a scratch folder ($work) with the saver's profile in
# it, the failure count with
# fail(), a probe started in the background ($probe_pid), and at the exit
# the probe, the compositor and the folder gone. Exits 77 (skipped) when
# the compositor program is missing.
#   test_begin COMPOSITOR_PROGRAM     test_end NAME
#   probe_start PROGRAM NAME [ARG...] output in $work/NAME.out and .err
#   probe_end [SIGNAL]                sends it, waits; $probe_status
#   probe_wait SECONDS                waits that long for it to end by
#                                     itself; $probe_status, "running"
#                                     (and ended with SIGTERM) if it did not
test_begin() {
  command -v "$1" >/dev/null || { echo "no $1"; exit 77; }
  work=$(mktemp -d)
  # The saver's settings: a scratch profile; GTK without accessibility.
  export XDG_CONFIG_HOME="$work/config" NO_AT_BRIDGE=1
  mkdir -p "$XDG_CONFIG_HOME"
  probe_pid=
  failures=0
  trap test_cleanup EXIT
}

# A probe that died already is no reason to leave the compositors behind
# (the scripts run with set -e).
test_cleanup() {
  [ -z "$probe_pid" ] || kill "$probe_pid" 2>/dev/null || true
  compositor_stop
  [ -z "$OWN_X_DISPLAY" ] || xsession_stop
  rm -rf "$work"
}

OWN_X_DISPLAY=
x_display_too() {
  command -v xdotool >/dev/null || { echo "no xdotool"; exit 77; }
  [ -z "${DISPLAY:-}" ] || return 0
  # shellcheck source=../../scripts/xsession.sh
  source "$COMPOSITOR_HARNESS_DIR/../../scripts/xsession.sh"
  xsession_start
  OWN_X_DISPLAY=yes
}

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

test_end() {
  [ "$failures" -eq 0 ] && echo "$1: all checks passed"
  exit $((failures > 0))
}

probe_start() {
  local program=$1 name=$2
  shift 2
  rm -f "$work/$name.out" "$work/$name.err"
  harness_start_program "$work/$name.out" "$work/$name.err" "$program" "$@"
  probe_pid=$HARNESS_PROGRAM_PID
}

# A probe that a signal does not end within a minute is killed.
probe_end() {
  [ $# -eq 0 ] || kill "-$1" "$probe_pid" 2>/dev/null || true
  if harness_wait_status "$probe_pid" 60; then
    probe_status=$HARNESS_STATUS
  else
    kill -KILL "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    probe_status=running
  fi
  probe_pid=
}

probe_wait() {
  if harness_wait_status "$probe_pid" "$1"; then
    probe_status=$HARNESS_STATUS
    probe_pid=
  else
    probe_end TERM
    probe_status=running
  fi
}
