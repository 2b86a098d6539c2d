// The message queue of the headless platform.
//
// PeekAndRemove takes, in this order (the order of Windows' own queue):
//   1. posted messages, first in first out;
//   2. the quit message, once no posted message is left; it is returned
//      once, with the code given to PostQuit;
//   3. queued input, first in first out;
//   4. WM_PAINT for the topmost visible window with an invalid region. It
//      is not removed: it comes again until BeginPaint (or default
//      processing of WM_PAINT) validates the window.
// When none of these waits, the idle handler runs and PeekAndRemove
// reports that nothing waits, even if the handler queued something; the
// next call returns it.
//
// Dispatch delivers to the bound object (no TranslateMessage: WM_KEYDOWN
// makes no WM_CHAR; queue WM_CHAR yourself). Messages for a destroyed
// window or for no window are dropped.
//
// WaitForMessage returns at once when anything waits. Otherwise the
// program would block: the wait handler runs, and if it leaves nothing to
// deliver (or there is none), the process aborts with a message, so that
// a test that forgets to script its input fails instead of hanging. The
// same holds for a loop that polls millions of times while nothing at all
// changes.
#include <string>

#include "framework/backend.h"
#include "framework/headless/platform_state.h"
#include "framework/system.h"

namespace fw::headless::detail {

namespace {

// Empty queue checks in a row, with nothing changing, after which the
// program is taken to poll forever.
constexpr std::uint64_t PollingLimit = std::uint64_t{1} << 22;

WindowRecord* TopmostPaintPending() {
  WindowRecord* found = nullptr;
  for (const auto& record : State().Windows) {
    if (record->Destroyed || !record->Visible || !record->Region.Invalid) continue;
    if (!found || record->ZOrder > found->ZOrder) found = record.get();
  }
  return found;
}

bool AnythingWaits() {
  const PlatformState& state = State();
  return state.Queue.AnythingWaits() || TopmostPaintPending() != nullptr;
}

}  // namespace

void ResetQueue() {
  State().Queue.Clear();
}

}  // namespace fw::headless::detail

namespace fw::backend {

using namespace fw::headless::detail;

bool PeekAndRemove(TQueuedMessage& msg) {
  PlatformState& state = State();
  if (state.Queue.Take(msg)) return true;
  if (const WindowRecord* record = TopmostPaintPending()) {
    msg = {record->Handle, Wm::Paint, 0, 0};
    return true;
  }
  if (state.IdleHandler) {
    const std::function<void()> handler = state.IdleHandler;
    handler();
  }
  if (++State().EmptyPeeksInARow >= PollingLimit) {
    Fatal("the program polls an empty queue while nothing changes: it would poll forever "
          "(script input, ticks or quit in an idle handler)");
  }
  return false;
}

void Dispatch(const TQueuedMessage& msg) {
  if (!msg.Window) return;
  SendToWindow(msg.Window, msg.Message, msg.wParam, msg.lParam);
}

void WaitForMessage() {
  if (AnythingWaits()) return;
  PlatformState& state = State();
  ++state.Waits;
  if (!state.WaitHandler) {
    Fatal("the program waits for a message and no wait handler is installed: it would block forever");
  }
  const std::function<void()> handler = state.WaitHandler;
  handler();
  if (!AnythingWaits()) {
    Fatal("the program waits for a message and the wait handler left nothing to deliver: it would block forever");
  }
}

void PostQuit(int exitCode) {
  PlatformState& state = State();
  state.Queue.PostQuit(exitCode);
  state.QuitWasPosted = true;
  NoteActivity();
}

}  // namespace fw::backend

namespace fw {

using namespace fw::headless::detail;

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  PlatformState& state = State();
  state.PostedLog.push_back({window, message, wParam, lParam});
  // PostMessage with no window posts to the thread; to a destroyed or
  // unknown window (or the desktop) it fails.
  if (window && !FindLiveRecord(window)) return false;
  state.Queue.Post({window, message, wParam, lParam});
  NoteActivity();
  return true;
}

}  // namespace fw

namespace fw::headless {

using namespace fw::headless::detail;

void QueueInput(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  State().Queue.QueueInput({window, message, wParam, lParam});
  NoteActivity();
}

void SetWaitHandler(std::function<void()> handler) { State().WaitHandler = std::move(handler); }
int WaitCount() { return State().Waits; }
void SetIdleHandler(std::function<void()> handler) {
  State().IdleHandler = std::move(handler);
  NoteActivity();
}

bool QuitPosted() { return State().QuitWasPosted; }
int QuitCode() { return State().Queue.QuitCode(); }

std::vector<TQueuedMessage> QueuedMessages() {
  return State().Queue.Queued();
}

}  // namespace fw::headless
