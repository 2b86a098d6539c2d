// PeekMessage, WaitMessage, PostMessage and PostQuitMessage over the X
// connection (window_rules/queue_ops.h). The order is the Windows one:
// posted messages, then the quit message, then input, then paint.
#include "framework/display/backend_parts.h"
#include "framework/x11/message_queue.h"

#include "framework/window_rules/message_order.h"
#include "framework/window_rules/queue_ops.h"
#include "framework/window_rules/queue_service.h"
#include "framework/x11/display.h"
#include "framework/x11/event_translation.h"
#include "framework/posix/display_wait.h"
#include "framework/posix/signals.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

struct Queue {
  window_rules::MessageOrder Order;
  int EmptyPeekWaitMs = 1;
};

Queue& TheQueue() {
  static auto* queue = new Queue;
  return *queue;
}

// What the queue operations need of the X connection.
struct QueueParts {
  static window_rules::NativeWindows& Native() { return x11::Native(); }
  static window_rules::MessageOrder& Order() { return TheQueue().Order; }

  static void Gather() {
    posix::WatchTerminationSignals();
    if (posix::TakeTerminationSignal()) window_rules::CloseForTermination(Native(), Order());
    if (IsConnected()) ReadPendingEvents();
  }

  static void WaitForActivity(int timeoutMs) {
    int fd = -1;
    if (IsConnected()) {
      XFlush(Connection());
      // Events already read from the socket wait in Xlib's own queue.
      if (XEventsQueued(Connection(), QueuedAlready) > 0) return;
      fd = ConnectionFd();
    }
    posix::WaitOnDisplay(fd, timeoutMs);
  }

  static int EmptyPeekWaitMs() { return TheQueue().EmptyPeekWaitMs; }
};

}  // namespace

void QueueInput(const TQueuedMessage& message) { TheQueue().Order.QueueInput(message); }

void ForgetQueuedMessages(WindowHandle window) { TheQueue().Order.Forget(window); }

void SetEmptyPeekWait(int milliseconds) { TheQueue().EmptyPeekWaitMs = milliseconds; }
int EmptyPeekWait() { return TheQueue().EmptyPeekWaitMs; }

const display::QueueOps QueueOps = window_rules::DisplayQueueOps<QueueParts>::Table();

}  // namespace fw::x11
