// A build with both display backends: X11 first, so that what runs before
// the choice (or without one: the X11 tests) uses it.
#include "framework/display/backend_parts.h"
#include "framework/display/linked_displays.h"

namespace fw::display {

const DisplayBackend X11Display = {"x11", x11::ReadArguments, x11::WindowOps, x11::QueueOps, x11::PaintOps, x11::CursorOps};
const DisplayBackend WaylandDisplay = {"wayland", wayland::ReadArguments, wayland::WindowOps, wayland::QueueOps, wayland::PaintOps,
                                       wayland::CursorOps};

const std::vector<const DisplayBackend*>& LinkedDisplays() {
  static const std::vector<const DisplayBackend*> linked = {&X11Display, &WaylandDisplay};
  return linked;
}

}  // namespace fw::display
