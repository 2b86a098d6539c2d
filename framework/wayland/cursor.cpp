// The cursor on Wayland: no surface of the saver ever shows one (the
// pointer's enter hides it), so ShowCursor only counts. A client cannot
// ask where the pointer is: the saver's starting point is one no pointer
// over its surfaces has, so that its first real motion is one.
#include <cstdint>

#include "framework/display/backend_parts.h"
#include "framework/system.h"

namespace fw::wayland::ops {

int ShowMouseCursor(bool show) {
  static int count = 0;
  count += show ? 1 : -1;
  return count;
}

bool GetCursorPosition(TPoint& point) {
  point = {INT16_MIN, INT16_MIN};
  return true;
}

}  // namespace fw::wayland::ops

namespace fw::wayland {

const display::CursorOps CursorOps = {ops::ShowMouseCursor, ops::GetCursorPosition};

}  // namespace fw::wayland
