// Reset of the headless platform and what tests observe of its windows,
// desktop and logs.
#include <algorithm>

#include "framework/headless/paint_target.h"
#include "framework/headless/platform_state.h"

namespace fw::headless::detail {

namespace {
std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}
}  // namespace

std::uint64_t ResetGeneration() { return Generation(); }

}  // namespace fw::headless::detail

namespace fw::headless {

using namespace fw::headless::detail;

void Reset() {
  // The records go without a message: objects of an earlier test are
  // never called again, and their stale handles name no new window.
  State() = PlatformState{};
  ++Generation();
  ResetDrawing(State().DesktopWidth, State().DesktopHeight);
}

void SetDesktopSize(int width, int height) {
  PlatformState& state = State();
  state.DesktopWidth = std::max(width, 0);
  state.DesktopHeight = std::max(height, 0);
  SetCursorPosition(state.Cursor);
  ResetDrawing(state.DesktopWidth, state.DesktopHeight);
}

std::vector<WindowInfo> Windows() {
  std::vector<WindowInfo> windows;
  for (const auto& record : State().Windows) windows.push_back(*record);
  return windows;
}

const WindowInfo* FindWindowInfo(WindowHandle window) {
  const WindowRecord* record = FindRecord(window);
  return record;
}

WindowHandle ActiveWindow() { return State().ActiveWindow; }

std::vector<PostedMessage> PostedMessages() { return State().PostedLog; }
std::vector<TMessage> DefaultProcessed() { return State().DefaultLog; }
std::vector<Invalidation> Invalidations() { return State().InvalidationLog; }
std::vector<WindowPositionRequest> WindowPositionRequests() { return State().WindowPositionLog; }

void ClearLogs() {
  PlatformState& state = State();
  state.PostedLog.clear();
  state.DefaultLog.clear();
  state.InvalidationLog.clear();
}

}  // namespace fw::headless
