#!/usr/bin/env bash
# lintian finds no error in the package, and every warning it gives is one
# that the README lists as kept, with its reason.
set -euo pipefail
# shellcheck source=../../harness/package.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/package.bash"
package_require ORVALIE_DEB ORVALIE_SOURCE_DIR
package_setup
[ -f "$ORVALIE_DEB" ] || e2e_fail "no package at $ORVALIE_DEB"

report=$ORVALIE_ARTIFACTS/lintian.txt
lintian --fail-on none --display-info --display-experimental --pedantic "$ORVALIE_DEB" \
  >"$report" 2>"$ORVALIE_ARTIFACTS/lintian.err" ||
  e2e_fail "lintian did not run (see lintian.err)"
cat "$report"

errors=$(grep '^E: ' "$report" || true)
[ -z "$errors" ] || e2e_fail "lintian errors:"$'\n'"$errors"

# The README's list: "- `tag`: reason" lines under "#### Lintian warnings kept".
kept=$(awk '/^#+ Lintian warnings kept/ { inside = 1; next }
            inside && /^#/ { inside = 0 }
            inside' "$ORVALIE_SOURCE_DIR/README.md" |
  sed -n 's/^- `\([a-z0-9-]*\)`: ..*/\1/p')
unlisted=
for tag in $(sed -n 's/^W: [^:]*: \([a-z0-9-]*\).*/\1/p' "$report" | sort -u); do
  grep -qx -- "$tag" <<<"$kept" || unlisted="$unlisted $tag"
done
[ -z "$unlisted" ] || e2e_fail "lintian warnings that the README does not list as kept:$unlisted"
