#!/usr/bin/env bash
# The real orvalie on a high-density mutter monitor (a 2048x1536 virtual
# monitor at scale 2, set as GNOME's settings do), in GNOME's default
# physical layout (the monitor's logical size is its device size) and in
# its logical one (the experimental scale-monitor-framebuffer), the scale
# set before the saver starts or while it runs: the saver shows (never
# unseen for want of a picture of the configured size), at the monitor's
# own pixels. In the screen cast's picture (device pixels): the monitor
# covered (mostly black), no 2x2 blocks of a picture drawn at the logical
# size and enlarged (colour edges within pairs of pixels 2k, 2k+1 as well
# as between pairs), no blur (the leaves' flat colours only), the leaves
# centred on the device size; a key still ends it with 0 (SIGTERM where
# the scale changed under it).
#   ORVALIE_BIN, ORVALIE_REMOTE_INPUT, ORVALIE_SCREEN_CAST, ORVALIE_MONITOR_CONFIG
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/gnome.bash
source "$here/../../harness/gnome.bash"
gnome_test_begin mutter

# Layout | the scale when the saver starts | the scale set while it runs
row=0
while IFS='|' read -r layout before during; do
  row=$((row + 1))
  what="$layout layout, scale $before${during:+ then $during}"
  GNOME_SETTINGS=()
  if [ "$layout" = logical ]; then
    GNOME_SETTINGS=("[org/gnome/mutter]" "experimental-features=['scale-monitor-framebuffer']")
  fi
  mutter_start 2048x1536 || { echo "mutter does not start here"; exit 77; }
  # A new monitor configuration ends the remote desktop's screen casts,
  # and with them its session, whose keyboard the saver then loses: the
  # input starts after the first one, and where the scale changes under
  # the saver it only puts the pointer in place before.
  [ "$before" = 1 ] || monitor_config scale Meta-0 "$before"
  sleep 0.5
  gnome_input_start
  if [ -n "$during" ]; then
    input_say move 200 200 0 0
    input_stop
  fi
  gnome_saver_start || { gnome_stop; continue; }
  [ -z "$during" ] || monitor_config scale Meta-0 "$during"
  sleep 1.5
  kill -0 "$probe_pid" 2>/dev/null || fail "$what: the saver ended: $(cat "$work/saver.err")"
  shot="$work/row-$row.png"
  gnome_shot "$shot"
  got=$(identify -format '%wx%h' "$shot")
  [ "$got" = 2048x1536 ] || fail "$what: the monitor shows $got, not 2048x1536"
  expect_sharp_picture "$what" "$shot"
  # Centred on the device size, not at the logical size's centre.
  expect_centred_nearer "$what" "$(leaves_centre Meta-0 "centre-$row")" "1024 768" "512 384"
  if [ -z "$during" ]; then
    input_say key 30 press
    input_say key 30 release
    probe_wait 3
    [ "$probe_status" = 0 ] || fail "$what: a key gave $probe_status, not 0"
  else
    probe_end TERM
    [ "$probe_status" = 0 ] || fail "$what: SIGTERM gave $probe_status, not 0"
  fi
  gnome_stop
done <<'TABLE'
physical|2|
logical|2|
physical|1|2
logical|1|2
TABLE
test_end saver-hidpi-gnome
