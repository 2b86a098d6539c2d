#!/usr/bin/env bash
# folder_cycles.sh itself: it passes a fake tree laid out as the framework
# is meant to be and fails it once an include closes a cycle between its
# folders, naming each folder of the cycle.
#   folder_cycles_check.sh
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
check=$here/folder_cycles.sh
source "$here/planted_tree.bash"
make_tree
passes_clean "$check"

# In the tree: linux -> gtk -> posix, gtk -> dialog_templates -> top level,
# and the backends above them all.
# file | planted include | the cycle's folders
while IFS='|' read -r file planted folders; do
  # shellcheck disable=SC2086  # the folders are words
  catches "$check" "$file" "$planted" cycle $folders
done <<'CASES'
framework/posix/signals.cpp|#include "framework/gtk/dialog_loader.h"|framework/posix framework/gtk
framework/posix/signals.cpp|#include "framework/linux/display_choice.h"|framework/posix framework/gtk framework/linux
framework/dialog_templates/dialog_units.h|#include "../gtk/dialog_loader.h"|framework/dialog_templates framework/gtk
framework/types.h|#include "framework/cairo/window_dc.h"|framework/cairo
framework/window_rules/message_order.cpp|#include <framework/headless/headless.h>|framework/window_rules framework/headless
CASES
echo "folder_cycles.sh passes a clean tree and names each planted cycle"
