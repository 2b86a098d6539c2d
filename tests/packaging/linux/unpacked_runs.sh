#!/usr/bin/env bash
# The program as the package holds it, unpacked into a scratch folder and
# run from there: it covers the screen with leaves, and a pointer movement
# ends it with status 0. The settings entry's command, run through the link
# on the PATH as the application menus run it, finds the dialog module
# where the package put it and shows the dialog, which Escape closes with
# status 0.
set -euo pipefail
# shellcheck source=../../harness/package.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/package.bash"
package_require ORVALIE_DEB
package_setup
[ -f "$ORVALIE_DEB" ] || e2e_fail "no package at $ORVALIE_DEB"

dpkg-deb -x "$ORVALIE_DEB" "$PACKAGE_SCRATCH/root"
program=$PACKAGE_SCRATCH/root/usr/libexec/xscreensaver/orvalie
[ -x "$program" ] || e2e_fail "the package holds no program at usr/libexec/xscreensaver/orvalie"

package_display
package_start "$program"
package_expect_leaves unpacked 10
package_expect_running
e2e_move_mouse
package_expect_exit 0 5

# The entry's Exec line, its absolute paths under the scratch root.
entry=$PACKAGE_SCRATCH/root/usr/share/applications/orvalie-settings.desktop
read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry")"
[ "${command[0]}" = /usr/bin/orvalie ] || e2e_fail "the settings entry runs ${command[0]}, not /usr/bin/orvalie"
[ -L "$PACKAGE_SCRATCH/root${command[0]}" ] || e2e_fail "${command[0]} is not the link"
package_start "$PACKAGE_SCRATCH/root${command[0]}" "${command[@]:1}"
caption="Écran de veille Orvalie"
deadline=$(package_deadline 20)
dialog=
until [ -n "$dialog" ] && [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$dialog" ]; do
  package_expect_running
  [ "$(date +%s%N)" -lt "$deadline" ] || e2e_fail "no focused window titled \"$caption\" within 20 s"
  sleep 0.1
  dialog=$(xdotool search --onlyvisible --pid "$(package_program_pid)" --name "^$caption\$" 2>/dev/null | head -n 1 || true)
done
e2e_screenshot unpacked-dialog
xdotool key Escape
package_expect_exit 0 5
