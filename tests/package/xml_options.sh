#!/usr/bin/env bash
# The XScreenSaver description parses, offers the five settings with the
# dialog's defaults, and every option it can write, at each end of its
# slider, is one that orvalie takes: it starts, draws into the host's
# window and ends with status 0 on SIGTERM. An option orvalie does not know
# is refused with status 2, so that "takes" means something.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
package_require ORVALIE_PROGRAM ORVALIE_SOURCE_DIR
package_setup
xml=$ORVALIE_SOURCE_DIR/packaging/linux/orvalie.xml

xmllint --noout "$xml" || e2e_fail "orvalie.xml does not parse"
xpath() {
  xmllint --xpath "string($1)" "$xml"
}
[ "$(xpath /screensaver/@name)" = orvalie ] || e2e_fail "the hack is not named orvalie"
[ "$(xpath /screensaver/@_label)" = Orvalie ] || e2e_fail "the hack's label is not Orvalie"
[ "$(xpath /screensaver/command/@arg)" = --root ] || e2e_fail "the command does not pass --root"
[ -n "$(xpath /screensaver/_description)" ] || e2e_fail "no description"

# id, the default the dialog shows, and the slider's bounds when they are
# fixed by the setting itself (- when they are a choice).
settings="vitesse 30 - -
nombre 20 1 50
rotation-a 3 - -
rotation-b 2 - -
nbsec0cpu 0 0 -"
[ "$(xpath 'count(/screensaver//*[@arg])')" = 6 ] ||
  e2e_fail "the description has other options than --root and the five settings"

samples=()
while read -r id default least most; do
  option="/screensaver/number[@id='$id']"
  [ "$(xpath "$option/@type")" = slider ] || e2e_fail "$id is not a slider"
  arg=$(xpath "$option/@arg")
  [ "$arg" = "-$id %" ] || e2e_fail "$id writes '$arg', expected '-$id %'"
  low=$(xpath "$option/@low") high=$(xpath "$option/@high")
  [ "$(xpath "$option/@default")" = "$default" ] || e2e_fail "$id's default is not $default"
  [ "$least" = - ] || [ "$low" = "$least" ] || e2e_fail "$id's slider starts at $low, expected $least"
  [ "$most" = - ] || [ "$high" = "$most" ] || e2e_fail "$id's slider ends at $high, expected $most"
  if [ "$default" -lt "$low" ] || [ "$default" -gt "$high" ]; then
    e2e_fail "$id's default $default is outside its slider, $low to $high"
  fi
  samples+=("${arg/\%/$low}" "${arg/\%/$high}")
done <<<"$settings"

package_display
window=$(package_host_window 320x240+0+0)
e2e_note "host window $window"

run_in_window() {
  XSCREENSAVER_WINDOW=$window package_start "$ORVALIE_PROGRAM" --root "$@"
}

# Each option alone, then all of them as the settings program writes a
# line with every slider moved.
all=()
for sample in "${samples[@]}"; do
  read -ra words <<<"$sample"
  e2e_note "orvalie --root ${words[*]}"
  run_in_window "${words[@]}"
  sleep 1
  package_expect_running
  package_signal TERM
  package_expect_exit 0 2
done
for id in $(awk '{ print $1 }' <<<"$settings"); do
  all+=("-$id" "$(xpath "/screensaver/number[@id='$id']/@high")")
done
e2e_note "orvalie --root ${all[*]}"
run_in_window "${all[@]}"
sleep 1
package_expect_running
package_signal TERM
package_expect_exit 0 2

e2e_note "orvalie --root -feuilles 5"
run_in_window -feuilles 5
package_expect_exit 2 5
