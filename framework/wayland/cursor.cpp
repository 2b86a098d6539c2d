// The cursor on Wayland: no surface of the saver ever shows one (the
// pointer's enter hides it), so ShowCursor only counts. A client cannot
// ask where the pointer is: the saver's starting point is one no pointer
// over its surfaces has, so that its first real motion is one.
#include <cstdint>

#include "framework/system.h"
#include "framework/linux/display_windows.h"
#include "framework/wayland/session.h"

namespace fw::wayland {
namespace {

linux_saver::ShowCursorCount Count;

int ShowMouseCursor(bool show) { return Count.Change(show); }

bool GetCursorPosition(TPoint& point) {
  point = {INT16_MIN, INT16_MIN};
  return true;
}

}  // namespace

const backend::CursorOps CursorOps = {ShowMouseCursor, GetCursorPosition};

}  // namespace fw::wayland
