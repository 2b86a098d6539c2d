#!/usr/bin/env bash
# program_folders.sh itself: it passes a fake tree whose program folders
# include upward only as leaves/ includes app/cpu_cutoff.h, and fails it
# once a program folder includes a platform header, chooses code by the
# preprocessor, includes the backends' contract or a framework folder's
# header, or includes a folder above it.
#   program_folders_check.sh
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
check=$here/program_folders.sh
source "$here/planted_tree.bash"
make_tree
passes_clean "$check"

# file | planted line | what the report names
while IFS='|' read -r file planted named; do
  catches "$check" "$file" "$planted" "$named"
done <<'CASES'
app/my_app.cpp|#include <windows.h>|<windows.h>
config/settings.cpp|#include <unistd.h>|<unistd.h>
saver/scrnsav_window.h|#ifdef _WIN32|preprocessor
leaves/leaf_model.cpp|#  if defined(__linux__)|preprocessor
app/my_app.cpp|#include "framework/backend.h"|framework/backend.h
config/settings.h|#include "framework/backend_table.h"|framework/backend_table.h
leaves/anim_window.h|#include "framework/win32/win32_api.h"|framework/win32/win32_api.h
res/resource.h|#include "framework/posix/signals.h"|framework/posix/signals.h
saver/scrnsav_window.h|#include "../framework/cairo/window_dc.h"|framework/cairo/window_dc.h
saver/scrnsav_window.h|#include "leaves/anim_window.h"|leaves/anim_window.h
saver/scrnsav_window.h|#include "app/cpu_cutoff.h"|app/cpu_cutoff.h
config/settings.cpp|#include "saver/scrnsav_window.h"|saver/scrnsav_window.h
res/resource.h|#include "config/settings.h"|config/settings.h
leaves/leaf_model.cpp|#include "app/my_app.h"|app/my_app.h
leaves/leaf_model.cpp|#include "../app/frame_pacing.h"|app/frame_pacing.h
app/my_app.cpp|#include "tests/support/test_platform.h"|tests/support/test_platform.h
app/my_app.cpp|#include "xdg-shell-client-protocol.h"|xdg-shell-client-protocol.h
CASES
echo "program_folders.sh passes a clean tree and catches each planted fault"
