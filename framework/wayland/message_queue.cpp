// PeekMessage, WaitMessage, PostMessage and PostQuitMessage over the
// Wayland connection. Between frames the loop waits on the connection and
// the signal pipe for at most 1 ms, as on X.
#include "framework/display/backend_parts.h"
#include "framework/wayland/message_queue.h"

#include "framework/backend.h"
#include "framework/posix/signals.h"
#include "framework/system.h"
#include "framework/wayland/session.h"
#include "framework/wayland/windows.h"
#include "framework/window_rules/message_order.h"
#include "framework/window_rules/queue_service.h"

namespace fw::wayland {
namespace {

constexpr int EmptyPeekWaitMs = 1;

window_rules::MessageOrder& Order() {
  static auto* order = new window_rules::MessageOrder;
  return *order;
}

void Gather(int timeoutMs) {
  posix::WatchTerminationSignals();
  PumpEvents(timeoutMs);
  if (posix::TakeTerminationSignal()) window_rules::CloseForTermination(Native(), Order());
}

}  // namespace

void QueueInput(const TQueuedMessage& message) { Order().QueueInput(message); }
void ForgetQueuedMessages(WindowHandle window) { Order().Forget(window); }

}  // namespace fw::wayland

namespace fw::wayland::ops {

using namespace fw::wayland;

bool PeekAndRemove(TQueuedMessage& msg) {
  Gather(0);
  if (window_rules::TakeNext(Native(), Order(), msg)) return true;
  // Nothing waits: give the processor away for a moment, unless input
  // comes first.
  Gather(EmptyPeekWaitMs);
  return window_rules::TakeNext(Native(), Order(), msg);
}

void Dispatch(const TQueuedMessage& queued) { window_rules::DispatchQueued(Native(), queued, backend::DefaultWindowProcessing); }

void WaitForMessage() {
  Gather(0);
  while (!window_rules::AnythingWaits(Native(), Order())) Gather(-1);
}

void PostQuit(int exitCode) { Order().PostQuit(exitCode); }

}  // namespace fw::wayland::ops

namespace fw::wayland::ops {

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  if (!wayland::Native().FindLive(window)) return false;
  wayland::Order().Post({window, message, wParam, lParam});
  return true;
}

}  // namespace fw::wayland::ops

namespace fw::wayland {

const display::QueueOps QueueOps = {ops::PeekAndRemove, ops::Dispatch, ops::WaitForMessage, ops::PostQuit,
                                     ops::PostWindowMessage};

}  // namespace fw::wayland
