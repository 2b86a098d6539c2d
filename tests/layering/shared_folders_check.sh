#!/usr/bin/env bash
# shared_folders.sh itself: it passes a fake tree laid out as the framework
# is meant to be, and fails it once the portable framework or a shared
# folder includes a header of a backend, also of a backend it has not heard
# of before; a folder is a backend only while it fills the backend table.
#   shared_folders_check.sh
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
check=$here/shared_folders.sh
source "$here/planted_tree.bash"
make_tree
passes_clean "$check"

# file | planted include
while IFS='|' read -r file planted; do
  catches "$check" "$file" "$planted" backend
done <<'CASES'
framework/startup.cpp|#include "framework/win32/win32_api.h"
framework/backend_table.h|#include "framework/headless/headless.h"
framework/posix/signals.cpp|#include "../wayland/surface.h"
framework/cairo/window_dc.h|#include <framework/x11/display.h>
framework/gtk/dialog_loader.cpp|#include "framework/wayland/surface.h"
framework/linux/display_choice.cpp|#include "framework/x11/display.h"
framework/window_rules/sub/deep.h|#include "framework/headless/headless.h"
CASES

# A backend nobody has named yet: its folder fills the table.
put framework/cocoa/view_table.cpp '#include "framework/backend_table.h"' \
  'namespace fw::cocoa {' 'const backend::BackendTable Table = {' '};' '}'
put framework/cocoa/view.h '#pragma once'
catches "$check" framework/cairo/window_dc.h '#include "framework/cocoa/view.h"' backend
# Without the table it is one more shared folder, which others may include.
rm "$tree/framework/cocoa/view_table.cpp"
printf '#include "framework/cocoa/view.h"\n' >>"$tree/framework/cairo/window_dc.h"
passes_clean "$check"

# A tree where no folder fills the table is refused, not passed for want
# of backends to look for.
find "$tree/framework" -name table.cpp -delete
if bash "$check" "$tree" >/dev/null; then
  echo "FAIL: a tree without a backend passed"
  exit 1
fi
echo "shared_folders.sh passes a clean tree and catches each planted include of a backend"
