#!/usr/bin/env bash
# window_rules.sh itself: it passes a fake tree laid out as the framework
# is meant to be and fails it once framework/window_rules/ includes a
# platform header or a header of another framework folder.
#   window_rules_check.sh
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
check=$here/window_rules.sh
source "$here/planted_tree.bash"
make_tree
passes_clean "$check"

# file | planted include | what the report names
while IFS='|' read -r file planted named; do
  catches "$check" "$file" "$planted" "$named"
done <<'CASES'
framework/window_rules/queue_ops.h|#include "framework/linux/display_choice.h"|framework/linux/display_choice.h
framework/window_rules/queue_ops.h|#include "framework/posix/signals.h"|framework/posix/signals.h
framework/window_rules/queue_ops.h|#include "../posix/signals.h"|framework/posix/signals.h
framework/window_rules/message_order.cpp|#include "framework/cairo/window_dc.h"|framework/cairo/window_dc.h
framework/window_rules/message_order.cpp|#include "framework/gtk/dialog_loader.h"|framework/gtk/dialog_loader.h
framework/window_rules/message_order.cpp|#include "framework/x11/display.h"|framework/x11/display.h
framework/window_rules/message_order.cpp|#include "xdg-shell-client-protocol.h"|xdg-shell-client-protocol.h
framework/window_rules/message_order.h|#include <poll.h>|<poll.h>
framework/window_rules/message_order.h|#include <unistd.h>|<unistd.h>
framework/window_rules/message_order.h|#include <signal.h>|<signal.h>
framework/window_rules/message_order.h|#include <sys/timerfd.h>|<sys/timerfd.h>
framework/window_rules/message_order.h|#include <cairo.h>|<cairo.h>
framework/window_rules/message_order.h|#include <glib.h>|<glib.h>
framework/window_rules/message_order.h|#include <X11/Xlib.h>|<X11/Xlib.h>
framework/window_rules/message_order.h|#include <wayland-client.h>|<wayland-client.h>
framework/window_rules/placement/place.cpp|  #  include <linux/input.h>|<linux/input.h>
CASES
echo "window_rules.sh passes a clean tree and catches each planted include"
