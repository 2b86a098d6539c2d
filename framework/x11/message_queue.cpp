// PeekMessage, WaitMessage, PostMessage and PostQuitMessage over the X
// connection (window_rules/queue_ops.h). The order is the Windows one:
// posted messages, then the quit message, then input, then paint.
#include "framework/x11/message_queue.h"

#include "framework/window_rules/message_order.h"
#include "framework/window_rules/queue_ops.h"
#include "framework/window_rules/queue_service.h"
#include "framework/x11/display.h"
#include "framework/x11/event_translation.h"
#include "framework/linux/display_wait.h"
#include "framework/linux/signals.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

struct Queue {
  window_rules::MessageOrder Order;
  int EmptyPeekWaitMs = 1;
  unsigned long FlushedUpTo = 0;  // NextRequest at the last flush
};

Queue& TheQueue() {
  static auto* queue = new Queue;
  return *queue;
}

// What the queue operations need of the X connection.
struct QueueParts {
  static window_rules::NativeWindows& Native() { return x11::Native(); }
  static window_rules::MessageOrder& Order() { return TheQueue().Order; }

  static void Gather(window_rules::Readiness ready) {
    linux_saver::WatchTerminationSignals();
    if (linux_saver::TakeTerminationSignal(ready.Signal)) window_rules::CloseForTermination(Native(), Order());
    if (IsConnected()) ReadEvents(ready.Display);
  }

  static window_rules::Readiness WaitForActivity(const window_rules::WaitLimit& limit) {
    int fd = -1;
    if (IsConnected()) {
      SendRequests();
      // Events already read from the socket wait in Xlib's own queue.
      if (XEventsQueued(Connection(), QueuedAlready) > 0) return {true, false};
      fd = ConnectionFd();
    }
    return linux_saver::WaitOnDisplay(fd, limit);
  }

  // XFlush also moves into Xlib's queue what XCB read while it sent (a
  // full socket makes it read), at the cost of a read of the socket. It is
  // not needed when no request was made since the last flush, nor when
  // the last request made has been answered (a paint's XSync): there is
  // nothing to send then, and XCB holds nothing that Xlib's queue does
  // not, so the socket is read again only when the wait finds it readable.
  static void SendRequests() {
    Display* display = Connection();
    const unsigned long next = NextRequest(display);
    if (next == TheQueue().FlushedUpTo || LastKnownRequestProcessed(display) + 1 == next) return;
    XFlush(display);
    TheQueue().FlushedUpTo = NextRequest(display);
  }

  static window_rules::WaitLimit EmptyPeekLimit() { return linux_saver::EmptyPeekLimit(TheQueue().EmptyPeekWaitMs); }
};

}  // namespace

void QueueInput(const TQueuedMessage& message) { TheQueue().Order.QueueInput(message); }

void ForgetQueuedMessages(WindowHandle window) { TheQueue().Order.Forget(window); }

void SetEmptyPeekWait(int milliseconds) { TheQueue().EmptyPeekWaitMs = milliseconds; }
int EmptyPeekWait() { return TheQueue().EmptyPeekWaitMs; }

const backend::QueueOps QueueOps = window_rules::RuleQueueOps<QueueParts>::Table();

}  // namespace fw::x11
