#!/usr/bin/env bash
# framework/window_rules/ holds Windows' window-manager rules only, the same
# on every platform: its sources include only the portable framework's
# headers (framework/*.h), the headers of their own folder, the C++
# standard library and pixman (the region library, for invalid regions);
# no POSIX, Linux, cairo, GLib, X11 or Wayland header and no header of
# another framework folder.
#   window_rules.sh [SOURCE_DIR]   (default: ORVALIE_SOURCE_DIR)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/includes.bash"
root=${1:-${ORVALIE_SOURCE_DIR:?the source folder}}
cd "$root"
[ -d framework/window_rules ] || { echo "FAIL: no framework/window_rules under $root"; exit 1; }

failures=0
while IFS= read -r file; do
  while read -r line form header; do
    if [ "$form" = angle ]; then
      [[ $header =~ $standard_headers || $header == pixman.h ]] && continue
      echo "$file:$line: includes the system header <$header>"
    else
      [[ $header =~ ^framework/[^/]+\.h$ || $header == framework/window_rules/* ]] && continue
      echo "$file:$line: includes $header, neither the portable framework's nor its own folder's"
    fi
    failures=$((failures + 1))
  done < <(includes "$file")
done < <(find framework/window_rules -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures includes of framework/window_rules/ beyond the portable framework, the standard library and pixman"
  exit 1
fi
echo "framework/window_rules/ includes only the portable framework, its own headers, the standard library and pixman"
