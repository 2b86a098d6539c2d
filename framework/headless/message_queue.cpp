// The message queue of the headless platform: the queue of every backend
// with windows of its own (window_rules/queue_ops.h), in Windows' order
// (posted messages, the quit message, input, then WM_PAINT for the
// topmost visible window with an invalid region, which comes again until
// the window is validated), with scripted waits:
// - when nothing waits, a peek runs the idle handler and reports that
//   nothing waits, even if the handler queued something; the next peek
//   returns it;
// - WaitForMessage returns at once when anything waits. Otherwise the
//   program would block: the wait handler runs, and if it leaves nothing
//   to deliver (or there is none), the process aborts with a message, so
//   that a test that forgets to script its input fails instead of
//   hanging. The same holds for a loop that polls millions of times while
//   nothing at all changes.
// Dispatch delivers to the bound object (no TranslateMessage: WM_KEYDOWN
// makes no WM_CHAR; queue WM_CHAR yourself). Messages for a destroyed
// window or for no window are dropped.
#include <string>

#include "framework/headless/platform_state.h"
#include "framework/window_rules/queue_ops.h"

namespace fw::headless::detail {

namespace {

// Empty queue checks in a row, with nothing changing, after which the
// program is taken to poll forever.
constexpr std::uint64_t PollingLimit = std::uint64_t{1} << 22;

using window_rules::Readiness;
using window_rules::WaitLimit;

struct HeadlessQueue {
  static window_rules::NativeWindows& Native() { return detail::Native(); }
  static window_rules::MessageOrder& Order() { return State().Queue; }

  // Whatever the scripts give is queued as they give it.
  static void Gather(Readiness) {}

  static WaitLimit EmptyPeekLimit() { return WaitLimit::ForMilliseconds(0); }

  // An empty peek's wait is the idle handler, WaitMessage's the wait
  // handler. What the idle handler gives is no input the wait found: it
  // comes at the next peek.
  static Readiness WaitForActivity(const WaitLimit& limit) {
    PlatformState& state = State();
    if (limit.Of != WaitLimit::Kind::Forever) {
      if (state.IdleHandler) {
        const std::function<void()> handler = state.IdleHandler;
        handler();
      }
      if (++State().EmptyPeeksInARow >= PollingLimit) {
        Fatal("the program polls an empty queue while nothing changes: it would poll forever "
              "(script input, ticks or quit in an idle handler)");
      }
      return {};
    }
    ++state.Waits;
    if (!state.WaitHandler) {
      Fatal("the program waits for a message and no wait handler is installed: it would block forever");
    }
    const std::function<void()> handler = state.WaitHandler;
    handler();
    if (!window_rules::AnythingWaits(Native(), Order())) {
      Fatal("the program waits for a message and the wait handler left nothing to deliver: it would block forever");
    }
    return {true, false};
  }

  // Every PostMessage is logged, also one that fails.
  static void NotePost(const TQueuedMessage& message) {
    State().PostedLog.push_back({message.Window, message.Message, message.wParam, message.lParam});
    if (!message.Window || FindLiveRecord(message.Window)) NoteActivity();
  }

  static void NoteQuit() {
    State().QuitWasPosted = true;
    NoteActivity();
  }
};

}  // namespace

const backend::QueueOps QueueOps = window_rules::RuleQueueOps<HeadlessQueue>::Table();

void ResetQueue() { State().Queue.Clear(); }

}  // namespace fw::headless::detail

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
