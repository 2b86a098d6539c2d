
#include "framework/win32/preview.h"
#include "framework/win32/win32_api.h"
// The tick clock, the process's priority and the cursor.

namespace fw::win32 {
namespace {

std::uint32_t TickCount() { return GetTickCount(); }

// Windows has no such wait: the saver polls at idle priority.
void NothingDueBefore(std::uint32_t) {}

void SetProcessIdlePriority() { SetPriorityClass(GetCurrentProcess(), IDLE_PRIORITY_CLASS); }

void SetThreadLowestPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST); }

// The pointer over a preview is its host's: there the count is kept
// without touching the cursor.
int ShowMouseCursor(bool show) {
  if (InPreviewMode()) return CountPreviewCursor(show);
  return ShowCursor(show ? TRUE : FALSE);
}

bool GetCursorPosition(TPoint& point) {
  POINT position{};
  if (!GetCursorPos(&position)) return false;
  point = {position.x, position.y};
  return true;
}

}  // namespace

const backend::ClockOps ClockOps = {TickCount, NothingDueBefore, SetProcessIdlePriority, SetThreadLowestPriority};
const backend::CursorOps CursorOps = {ShowMouseCursor, GetCursorPosition};

}  // namespace fw::win32
