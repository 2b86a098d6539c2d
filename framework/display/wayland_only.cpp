// A build with the Wayland display backend alone.
#include "framework/display/backend_parts.h"
#include "framework/display/linked_displays.h"

namespace fw::display {

const DisplayBackend WaylandDisplay = {"wayland", wayland::ReadArguments, wayland::WindowOps, wayland::QueueOps, wayland::PaintOps,
                                       wayland::CursorOps};

const std::vector<const DisplayBackend*>& LinkedDisplays() {
  static const std::vector<const DisplayBackend*> linked = {&WaylandDisplay};
  return linked;
}

}  // namespace fw::display
