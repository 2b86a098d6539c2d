#!/usr/bin/env bash
# The program as the package holds it, unpacked into a scratch folder and
# run from there: it covers the screen with leaves, and a pointer movement
# ends it with status 0.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
package_require ORVALIE_DEB
package_setup
[ -f "$ORVALIE_DEB" ] || e2e_fail "no package at $ORVALIE_DEB"

dpkg-deb -x "$ORVALIE_DEB" "$PACKAGE_SCRATCH/root"
program=$PACKAGE_SCRATCH/root/usr/libexec/xscreensaver/orvalie
[ -x "$program" ] || e2e_fail "the package holds no program at usr/libexec/xscreensaver/orvalie"

package_display
package_start "$program"
# The leaves need a moment to come in from the depth: look again for up to
# 10 s, keeping the last picture.
for _ in $(seq 20); do
  e2e_screenshot unpacked >/dev/null
  (leaves_expect_leaves_on_black "$E2E_SCREENSHOT") >/dev/null 2>&1 && break
  package_expect_running
  sleep 0.5
done
leaves_expect_leaves_on_black "$E2E_SCREENSHOT"
package_expect_running

e2e_move_mouse
package_expect_exit 0 5
