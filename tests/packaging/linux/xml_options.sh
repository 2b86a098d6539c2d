#!/usr/bin/env bash
# The XScreenSaver description parses, offers the five settings with the
# dialog's defaults, and every option it can write, at each end of its
# slider or spin button, is one that orvalie takes: it runs in the host's window without a
# word on stderr and ends with status 0 on SIGTERM. An option orvalie does
# not know draws a word that names it, and a setting without its value
# status 2, so that "takes" means something.
set -euo pipefail
# shellcheck source=../../harness/package.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/package.bash"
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

# id, its control, the default the dialog shows, and the control's bounds
# when they are fixed by the setting itself (- when they are a choice).
# The cut-off is a spin button: it takes exact seconds, up to the longest
# cut-off the saver's clock counts.
settings="vitesse slider 30 - -
nombre slider 20 1 50
rotation-a slider 3 - -
rotation-b slider 2 - -
nbsec0cpu spinbutton 0 0 4294967"
[ "$(xpath 'count(/screensaver//*[@arg])')" = 6 ] ||
  e2e_fail "the description has other options than --root and the five settings"

samples=()
every_slider_moved=
while read -r id control default least most; do
  option="/screensaver/number[@id='$id']"
  [ "$(xpath "$option/@type")" = "$control" ] || e2e_fail "$id is not a $control"
  arg=$(xpath "$option/@arg")
  [ "$arg" = "-$id %" ] || e2e_fail "$id writes '$arg', expected '-$id %'"
  low=$(xpath "$option/@low") high=$(xpath "$option/@high")
  [ "$(xpath "$option/@default")" = "$default" ] || e2e_fail "$id's default is not $default"
  [ "$least" = - ] || [ "$low" = "$least" ] || e2e_fail "$id's $control starts at $low, expected $least"
  [ "$most" = - ] || [ "$high" = "$most" ] || e2e_fail "$id's $control ends at $high, expected $most"
  if [ "$default" -lt "$low" ] || [ "$default" -gt "$high" ]; then
    e2e_fail "$id's default $default is outside its $control, $low to $high"
  fi
  samples+=("${arg/\%/$low}" "${arg/\%/$high}")
  every_slider_moved="$every_slider_moved ${arg/\%/$high}"
done <<<"$settings"

package_display
package_host_window 320x240+0+0
window=$PACKAGE_HOST_WINDOW
e2e_note "host window $window"

run_in_window() {
  e2e_note "orvalie --root $*"
  XSCREENSAVER_WINDOW=$window package_start "$ORVALIE_PROGRAM" --root "$@"
}
# Runs orvalie --root OPTION... for a second, then ends it with SIGTERM if
# it still runs.
run_for_a_second() {
  run_in_window "$@"
  sleep 1
  if package_running; then
    package_signal TERM
  fi
}

# Each option alone, then all of them, as the settings program writes the
# line when every slider has moved.
for sample in "${samples[@]}" "$every_slider_moved"; do
  read -ra words <<<"$sample"
  run_in_window "${words[@]}"
  sleep 1
  package_expect_running
  package_signal TERM
  package_expect_exit 0 2
  [ ! -s "$PACKAGE_OUTPUT" ] || e2e_fail "orvalie --root ${words[*]} complained: $(cat "$PACKAGE_OUTPUT")"
done

# Whether an unknown option is refused or only reported, it is named.
run_for_a_second -feuilles 5
package_wait_exit 2
grep -q -- -feuilles "$PACKAGE_OUTPUT" || e2e_fail "orvalie took -feuilles without a word"

run_for_a_second -nombre
package_expect_exit 2 2
grep -q -- -nombre "$PACKAGE_OUTPUT" || e2e_fail "orvalie refused -nombre without naming it"
