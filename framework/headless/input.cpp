// The cursor and mouse input of the headless platform.
//
// The cursor stays on the screen, as on Windows: every position set is
// clamped into the desktop. MoveMouse queues WM_MOUSEMOVE (no button
// flags) even when the cursor does not move, to the topmost visible
// window under the point, else to the active window (there is no mouse
// capture), else to nobody.
#include <algorithm>
#include <limits>

#include "framework/constants.h"
#include "framework/headless/platform_state.h"

namespace fw::headless::detail {

namespace {

TPoint OnScreen(TPoint point) {
  const PlatformState& state = State();
  const std::int32_t right = std::max(state.DesktopWidth - 1, 0);
  const std::int32_t bottom = std::max(state.DesktopHeight - 1, 0);
  return {std::clamp(point.x, 0, right), std::clamp(point.y, 0, bottom)};
}

bool Contains(const TRect& rect, TPoint point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

const WindowRecord* MouseTarget(TPoint point) {
  const WindowRecord* found = nullptr;
  for (const auto& record : State().Windows) {
    if (record->Destroyed || !record->Visible || !Contains(record->Rect, point)) continue;
    if (!found || record->ZOrder > found->ZOrder) found = record.get();
  }
  if (found) return found;
  const WindowRecord* active = FindLiveRecord(State().ActiveWindow);
  return active && active->Visible ? active : nullptr;
}

int ShowMouseCursor(bool show) {
  int& count = State().CursorCount;
  if (show && count < std::numeric_limits<int>::max()) ++count;
  if (!show && count > std::numeric_limits<int>::min()) --count;
  return count;
}

bool GetCursorPosition(TPoint& point) {
  point = State().Cursor;
  return true;
}

}  // namespace

const backend::CursorOps CursorOps = {ShowMouseCursor, GetCursorPosition};

}  // namespace fw::headless::detail

namespace fw::headless {

using namespace fw::headless::detail;

void SetCursorPosition(TPoint point) {
  State().Cursor = OnScreen(point);
  NoteActivity();
}

int CursorShowCount() { return State().CursorCount; }

void MoveMouse(TPoint screenPoint) {
  const TPoint point = OnScreen(screenPoint);
  State().Cursor = point;
  const WindowRecord* target = MouseTarget(point);
  if (!target) return;
  // Client coordinates; the 16-bit halves of lParam keep what fits.
  const auto x = static_cast<std::int32_t>(std::int64_t{point.x} - target->Rect.left);
  const auto y = static_cast<std::int32_t>(std::int64_t{point.y} - target->Rect.top);
  QueueInput(target->Handle, Wm::MouseMove, 0, MakeLParam(x, y));
}

}  // namespace fw::headless
