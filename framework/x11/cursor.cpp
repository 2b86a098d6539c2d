// The cursor on X: ShowCursor's count and the pointer's position.
#include "framework/system.h"
#include "framework/x11/desktop_place.h"
#include "framework/x11/display.h"
#include "framework/x11/input_grab.h"
#include "framework/x11/xlib.h"

namespace fw::x11::ops {

int ShowMouseCursor(bool show) { return x11::ChangeCursorCount(show); }

bool GetCursorPosition(TPoint& point) {
  Display* display = x11::Connection();
  ::Window root = 0;
  ::Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  // Fails when the pointer is on another X screen than this root; point then keeps the caller's
  // value.
  if (!XQueryPointer(display, x11::Root(), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask)) {
    return false;
  }
  // With the primary monitor's corner at (1920, 0) on the root, a pointer at (2000, 50) there
  // becomes (80, 50).
  point = x11::FromRoot(TPoint{rootX, rootY});
  return true;
}

}  // namespace fw::x11::ops

namespace fw::x11 {

const backend::CursorOps CursorOps = {ops::ShowMouseCursor, ops::GetCursorPosition};

}  // namespace fw::x11
