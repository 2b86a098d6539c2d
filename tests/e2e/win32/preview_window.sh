#!/usr/bin/env bash
# The saver in a Settings page's preview under Wine: preview_host makes the
# page's window N (152 x 112 as Windows' monitor picture, inside a larger
# window, and 400 x 300 as a whole top-level window's client area) and
# starts the real saver with "/p N", "/p:N" or "/P N". The saver's window
# must be a child of N filling its client area, with nothing of the saver
# on the screen outside N; the pointer's moves, clicks and keys over it do
# not end it; the cursor stays shown; it runs at idle priority; and it
# ends with status 0 within a second when N is destroyed, or its own
# window is closed. "/p" with a dead handle, 0 or no number give the
# full-screen saver, which hides the cursor and ends at a mouse movement.
#
# Under Wine what a child window of another process draws does not reach
# the screen, so the leaves' picture at the preview's size is checked by
# the leaf suite (tests/leaves/preview_size_test.cpp), on the same code.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup
e2e_ensure_display

[ -n "${ORVALIE_PREVIEW_HOST:-}" ] || e2e_fail "ORVALIE_PREVIEW_HOST is not set"
if ! command -v python3 >/dev/null || ! python3 -c 'import ctypes.util, sys; sys.exit(not ctypes.util.find_library("Xfixes"))'; then
  echo "SKIP: the cursor check needs python3 and libXfixes" >&2
  exit 77
fi

# Prints "shown" or "hidden": whether the cursor the X server shows now has
# any pixel that is not transparent (Wine hides it with an empty cursor).
preview_cursor_state() {
  python3 - <<'PYTHON'
import ctypes, ctypes.util, sys
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
image = xfixes.XFixesGetCursorImage(display).contents
shown = any((image.pixels[i] & 0xFFFFFFFF) >> 24 for i in range(image.width * image.height))
print("shown" if shown else "hidden")
PYTHON
}

# Waits up to 2 s for the cursor to be in STATE.
preview_expect_cursor() {
  local state=$1 seen tries=0
  while seen=$(preview_cursor_state) && [ "$seen" != "$state" ] && [ $tries -lt 20 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  [ "$seen" = "$state" ] || e2e_fail "$2: the cursor is $seen, expected $state"
}

# --- the host --------------------------------------------------------------

# bash forgets HOST and HOST_PID once the coprocess has ended.
PREVIEW_HOST_PID=
preview_stop_host() {
  if [ -n "$PREVIEW_HOST_PID" ]; then
    [ -z "${HOST[1]:-}" ] || echo quit >&"${HOST[1]}" 2>/dev/null || true
    sleep 0.5
    kill -9 "$PREVIEW_HOST_PID" 2>/dev/null || true
    wait "$PREVIEW_HOST_PID" 2>/dev/null || true
    PREVIEW_HOST_PID=
  fi
  e2e_cleanup
}
trap preview_stop_host EXIT

saver_path=$(winepath -w "$ORVALIE_SCR" 2>/dev/null) || e2e_fail "winepath could not name $ORVALIE_SCR"
coproc HOST { exec "$E2E_WINE_RUN" "$WINEPREFIX" "$ORVALIE_PREVIEW_HOST" "$saver_path" 2>>"$ORVALIE_ARTIFACTS/host.log"; }
PREVIEW_HOST_PID=$HOST_PID

# Sends one command to the host and sets ANSWER to its reply.
host() {
  [ -n "${HOST[1]:-}" ] || e2e_fail "the preview host has ended (at \"$*\")"
  echo "$*" >&"${HOST[1]}" || e2e_fail "the preview host is gone (at \"$*\")"
  local line
  read -r -t 30 line <&"${HOST[0]}" || e2e_fail "the preview host did not answer \"$*\""
  ANSWER=${line%$'\r'}
  e2e_note "host: $* -> $ANSWER"
}

# Fails unless N's region outside N's rectangle is the same in both
# screenshots (N's own rectangle masked out of each).
preview_expect_same_outside() {
  local before=$1 after=$2 x=$3 y=$4 width=$5 height=$6 changed
  local mask=(-fill black -draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))")
  convert "$before" "${mask[@]}" "$ORVALIE_ARTIFACTS/outside-before.png"
  convert "$after" "${mask[@]}" "$ORVALIE_ARTIFACTS/outside-after.png"
  changed=$(leaves_changed_pixels "$ORVALIE_ARTIFACTS/outside-before.png" "$ORVALIE_ARTIFACTS/outside-after.png")
  [ "$changed" = 0 ] || e2e_fail "$7: $changed pixels outside the preview changed once the saver started"
}

# --- previews --------------------------------------------------------------

# case name | N's client size | N: a control in a window, or a top-level
# window | the saver's command line, {} for N | how the preview ends
previews=(
  "p-blank-small|152 112|control|/p {}|destroy-host"
  "p-colon-small|152 112|control|/p:{}|close-child"
  "upper-p-small|152 112|control|/P {}|destroy-host"
  "p-blank-large|400 300|top|/p {}|close-child"
  "p-colon-large|400 300|top|/p:{}|destroy-host"
  "upper-p-large|400 300|top|/P {}|close-child"
)

idle_priority_class=40
for entry in "${previews[@]}"; do
  IFS='|' read -r name size kind text ending <<<"$entry"
  read -r width height <<<"$size"
  e2e_note "case $name: $width x $height $kind, \"$text\", ends by $ending"

  e2e_move_mouse 1000 740
  host open "$width" "$height" "$kind"
  read -r word handle x y <<<"$ANSWER"
  [ "$word" = host ] || e2e_fail "$name: the host could not open its window: $ANSWER"
  e2e_screenshot "$name-before"
  before=$E2E_SCREENSHOT

  host start "$text"
  [[ $ANSWER == started* ]] || e2e_fail "$name: the host could not start the saver: $ANSWER"
  host child
  read -r word child left top right bottom style <<<"$ANSWER"
  [ "$word" = child ] || e2e_fail "$name: no window of the saver among N's children within 15 s"
  [ "$left $top $right $bottom" = "0 0 $width $height" ] ||
    e2e_fail "$name: the saver's window lies at $left,$top to $right,$bottom in N, expected 0,0 to $width,$height"
  # WS_CHILD and WS_VISIBLE, not WS_POPUP.
  (((0x$style & 0xC0000000) == 0x40000000 && (0x$style & 0x10000000))) ||
    e2e_fail "$name: the saver's window has style $style, not a visible child"

  e2e_expect_no_fullscreen_window
  [ -z "$(e2e_saver_windows)" ] || e2e_fail "$name: the saver shows a window of its own on the screen"
  e2e_screenshot "$name-running"
  preview_expect_same_outside "$before" "$E2E_SCREENSHOT" "$x" "$y" "$width" "$height" "$name"

  # The pointer comes over the host's own window first, as it comes over
  # the Settings page to the picture. (Wine shows no cursor over the host's
  # X window until the host has set one: a pointer that jumps from the
  # desktop straight into the saver's child sees none, with or without a
  # saver that hides it.) A saver that hid the cursor would hide it over
  # the host too, since the host's window and its own are one on the
  # screen.
  if [ "$kind" = control ]; then
    xdotool mousemove $((x - 15)) $((y + height / 2))
  else
    xdotool mousemove $((x + width / 2)) $((y - 10))  # the title bar
  fi
  preview_expect_cursor shown "$name, over the host's window beside the preview"
  # Then over the preview: moves, every button, a key.
  centre_x=$((x + width / 2)) centre_y=$((y + height / 2))
  xdotool mousemove "$centre_x" "$centre_y"
  preview_expect_cursor shown "$name, over the preview"
  for step in 7 19 31; do
    xdotool mousemove $((x + step * width / 40)) $((y + step * height / 40))
    sleep 0.1
  done
  xdotool mousemove "$centre_x" "$centre_y" click 1 click 2 click 3 key a
  sleep 1
  preview_expect_cursor shown "$name, after the clicks"
  host status
  [ "$ANSWER" = running ] || e2e_fail "$name: the saver ended ($ANSWER) at input over the preview"

  host priority
  [ "$ANSWER" = "priority $idle_priority_class" ] ||
    e2e_fail "$name: the saver runs with $ANSWER, expected priority $idle_priority_class (idle)"

  host "$ending"
  read -r word status milliseconds <<<"$ANSWER"
  [ "$word" = ended ] || e2e_fail "$name: the saver still runs $milliseconds ms after $ending"
  [ "$status" = 0 ] || e2e_fail "$name: the saver ended with status $status after $ending, expected 0"
  [ "$milliseconds" -le 1000 ] || e2e_fail "$name: the saver ended $milliseconds ms after $ending, more than 1 s"
done

# --- no window named: the full-screen saver --------------------------------

host dead
read -r word dead <<<"$ANSWER"
[ "$word" = dead ] || e2e_fail "the host could not make a dead handle: $ANSWER"

# case name | the saver's arguments
full_screen=(
  "dead-handle|/p $dead"
  "dead-handle-colon|/p:$dead"
  "zero|/p 0"
  "not-a-number|/p x$dead"
)
for entry in "${full_screen[@]}"; do
  name=${entry%%|*}
  read -r -a arguments <<<"${entry#*|}"
  e2e_note "case $name: arguments '${arguments[*]}'"
  e2e_move_mouse 512 384
  e2e_start_saver "${arguments[@]}"
  e2e_wait_fullscreen_window 20
  preview_expect_cursor hidden "$name"
  e2e_move_mouse
  e2e_expect_exit 0 1
  e2e_wait_no_window 1 || e2e_fail "case $name: a saver window is still shown after the saver ended"
done
echo "preview window: ${#previews[@]} previews and ${#full_screen[@]} full-screen cases passed"
