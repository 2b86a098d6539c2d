# The checks' own test bed (sourced): a small fake source tree laid out as
# the framework is meant to be, which every layering check passes, and
# includes planted into it one at a time, each of which its check must
# catch. The tree lives in $tree, removed on exit.

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# put FILE LINE...: writes the lines as FILE of the tree.
put() {
  local file=$tree/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

# The portable framework, the four backends (each filling the table in a
# way of its own; wayland without a CMakeLists.txt of its own, gtk/ with
# one, so that neither is told by that), the shared folders, each
# including the next ones down only, and the program's folders with the
# one upward include they have.
make_tree() {
  put framework/types.h '#pragma once' '#include <cstdint>'
  put framework/window.h '#pragma once' '#include "framework/types.h"'
  put framework/gdi.h '#pragma once' '#include "framework/types.h"'
  put framework/system.h '#pragma once' '#include "types.h"'
  put framework/application.h '#pragma once' '#include "framework/window.h"'
  put framework/backend.h '#pragma once' '#include "framework/window.h"'
  put framework/backend_table.h '#pragma once' '#include "framework/backend.h"'
  put framework/application.cpp '#include "framework/application.h"' '#include "framework/backend_table.h"'
  put framework/startup.cpp '#include "framework/system.h"'

  put framework/win32/table.cpp '#include <windows.h>' '#include "framework/backend_table.h"' \
    'namespace fw::win32 {' 'const backend::BackendTable Table = {' '};' '}'
  put framework/win32/CMakeLists.txt 'orvalie_framework_sources(table)'
  put framework/win32/win32_api.h '#pragma once' '#include <windows.h>'
  put framework/headless/table.cpp '#include "framework/headless/headless.h"' \
    '#include "framework/window_rules/queue_ops.h"' '#include "framework/cairo/window_dc.h"' \
    'namespace fw {' 'namespace headless {' 'extern const fw::backend::BackendTable Table = {};' '}' '}'
  put framework/headless/CMakeLists.txt 'orvalie_framework_sources(table)'
  put framework/headless/headless.h '#pragma once' '#include "framework/backend_table.h"'
  put framework/x11/table.cpp '#include <X11/Xlib.h>' '#include "framework/linux/display_choice.h"' \
    '#include "framework/window_rules/queue_ops.h"' '#include "framework/posix/signals.h"' \
    'namespace fw::x11 {' 'const   backend::BackendTable' '    Table =' '{' '};' '}'
  put framework/x11/CMakeLists.txt 'orvalie_framework_sources(table)'
  put framework/x11/display.h '#pragma once' '#include <X11/Xlib.h>'
  put framework/wayland/table.cpp '#include <wayland-client.h>' '#include "framework/linux/display_choice.h"' \
    'namespace fw::wayland {' 'const fw::backend::BackendTable Table = {' '};' '}'
  put framework/wayland/surface.h '#pragma once' '#include <wayland-client.h>'

  put framework/window_rules/message_order.h '#pragma once' '#include <deque>' '#include "framework/window.h"'
  put framework/window_rules/queue_ops.h '#pragma once' '#include <cstdint>' '#include "framework/backend.h"' \
    '#include "message_order.h"'
  put framework/window_rules/message_order.cpp '#include "framework/window_rules/message_order.h"' '#include <algorithm>'
  put framework/cairo/window_dc.h '#pragma once' '#include <cairo.h>' '#include "framework/gdi.h"'
  put framework/posix/signals.h '#pragma once' '#include <csignal>'
  put framework/posix/signals.cpp '#include "framework/posix/signals.h"' '#include <signal.h>' '#include <unistd.h>'
  put framework/dialog_templates/dialog_units.h '#pragma once' '#include "framework/types.h"'
  put framework/gtk/CMakeLists.txt 'add_library(orvalie-dialog MODULE dialog_loader.cpp)'
  put framework/gtk/dialog_loader.h '#pragma once' '#include "framework/dialog_templates/dialog_units.h"'
  put framework/gtk/dialog_loader.cpp '#include "framework/gtk/dialog_loader.h"' '#include <gtk/gtk.h>' \
    '#include "framework/posix/signals.h"'
  put framework/linux/display_choice.h '#pragma once' '#include "framework/backend_table.h"'
  put framework/linux/display_choice.cpp '#include "framework/linux/display_choice.h"' \
    '#include "framework/gtk/dialog_loader.h"' '#include "framework/cairo/window_dc.h"' \
    'namespace fw::x11 {' 'extern const backend::BackendTable Table;' '}' \
    'namespace fw::linux {' 'const backend::BackendTable* Chosen = nullptr;' '}'

  put app/cpu_cutoff.h '#pragma once' '#include <cstdint>'
  put app/my_app.cpp '#include "app/cpu_cutoff.h"' '#include "leaves/anim_window.h"' \
    '#include "config/settings.h"' '#include "framework/application.h"' '#include <vector>'
  put leaves/anim_window.h '#pragma once' '#include "saver/scrnsav_window.h"' '#include "framework/gdi.h"'
  put leaves/leaf_model.cpp '#include "anim_window.h"' '#include "app/cpu_cutoff.h"' '#include "res/resource.h"'
  put saver/scrnsav_window.h '#pragma once' '#include "framework/window.h"' '#include "config/settings.h"'
  put config/settings.h '#pragma once' '#include <string>' '#include "framework/system.h"'
  put config/settings.cpp '#include "config/settings.h"' '#include "res/resource.h"'
  put res/resource.h '#pragma once' '#define IDD_CONFIG 100'
}

# passes_clean CHECK: CHECK passes the fake tree as made.
passes_clean() {
  local output
  if ! output=$(bash "$1" "$tree" 2>&1); then
    echo "FAIL: $(basename "$1") refused the clean tree:"
    echo "$output"
    exit 1
  fi
}

# catches CHECK FILE LINE [WORD...]: with LINE added to FILE of the tree,
# CHECK fails and its report names FILE and every WORD; the tree is then
# put back.
catches() {
  local check=$1 file=$2 planted=$3 output word
  shift 3
  local saved=
  [ ! -f "$tree/$file" ] || saved=$(cat "$tree/$file")
  mkdir -p "$(dirname "$tree/$file")"
  printf '%s\n' "$planted" >>"$tree/$file"
  if output=$(bash "$check" "$tree" 2>&1); then
    echo "FAIL: $(basename "$check") passed $file with $planted"
    exit 1
  fi
  for word in "$file" "$@"; do
    if [[ $output != *"$word"* ]]; then
      echo "FAIL: $(basename "$check") refused $file with $planted but its report does not name $word:"
      echo "$output"
      exit 1
    fi
  done
  if [ -n "$saved" ]; then printf '%s\n' "$saved" >"$tree/$file"; else rm "$tree/$file"; fi
}
