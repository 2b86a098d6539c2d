// PeekMessage, WaitMessage, PostMessage and PostQuitMessage over the
// Wayland connection (window_rules/queue_ops.h). Between frames the loop
// waits on the connection and the signal pipe, as on X; the socket is
// read only when that wait finds it readable.
#include "framework/wayland/message_queue.h"

#include "framework/linux/display_wait.h"
#include "framework/linux/signals.h"
#include "framework/wayland/session.h"
#include "framework/wayland/windows.h"
#include "framework/window_rules/message_order.h"
#include "framework/window_rules/queue_ops.h"
#include "framework/window_rules/queue_service.h"

namespace fw::wayland {
namespace {

window_rules::MessageOrder& TheOrder() {
  static auto* order = new window_rules::MessageOrder;
  return *order;
}

// What the queue operations need of the Wayland connection.
struct QueueParts {
  static window_rules::NativeWindows& Native() { return wayland::Native(); }
  static window_rules::MessageOrder& Order() { return TheOrder(); }

  // The wait has read and dispatched what the compositor sent.
  static void Gather(window_rules::Readiness ready) {
    linux_saver::WatchTerminationSignals();
    DispatchReceived();
    if (linux_saver::TakeTerminationSignal(ready.Signal)) window_rules::CloseForTermination(Native(), Order());
  }

  static window_rules::Readiness WaitForActivity(const window_rules::WaitLimit& limit) { return WaitForCompositor(limit); }

  static window_rules::WaitLimit EmptyPeekLimit() { return linux_saver::EmptyPeekLimit(1); }
};

}  // namespace

void QueueInput(const TQueuedMessage& message) { TheOrder().QueueInput(message); }
void ForgetQueuedMessages(WindowHandle window) { TheOrder().Forget(window); }

const backend::QueueOps QueueOps = window_rules::RuleQueueOps<QueueParts>::Table();

}  // namespace fw::wayland
