// PeekMessage, WaitMessage, PostMessage and PostQuitMessage over the X
// connection. The order is the Windows one: posted messages, then the
// quit message, then input, then paint.
#include "framework/display/backend_parts.h"
#include "framework/x11/message_queue.h"

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/system.h"
#include "framework/window_rules/message_order.h"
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

void Gather() {
  posix::WatchTerminationSignals();
  if (posix::TakeTerminationSignal()) window_rules::CloseForTermination(Native(), TheQueue().Order);
  if (IsConnected()) ReadPendingEvents();
}

bool Take(TQueuedMessage& msg) { return window_rules::TakeNext(Native(), TheQueue().Order, msg); }

bool Waiting() { return window_rules::AnythingWaits(Native(), TheQueue().Order); }

// Sleeps until the connection or the signal pipe has something, or the
// timeout (-1: none) passes.
void WaitForActivity(int timeoutMs) {
  int fd = -1;
  if (IsConnected()) {
    XFlush(Connection());
    // Events already read from the socket wait in Xlib's own queue.
    if (XEventsQueued(Connection(), QueuedAlready) > 0) return;
    fd = ConnectionFd();
  }
  posix::WaitOnDisplay(fd, timeoutMs);
}

}  // namespace

void QueueInput(const TQueuedMessage& message) { TheQueue().Order.QueueInput(message); }

void ForgetQueuedMessages(WindowHandle window) { TheQueue().Order.Forget(window); }

void SetEmptyPeekWait(int milliseconds) { TheQueue().EmptyPeekWaitMs = milliseconds; }
int EmptyPeekWait() { return TheQueue().EmptyPeekWaitMs; }

}  // namespace fw::x11

namespace fw::x11::ops {

using namespace fw::x11;

bool PeekAndRemove(TQueuedMessage& msg) {
  Gather();
  if (Take(msg)) return true;
  // Nothing waits: give the processor away for a moment, unless input
  // comes first.
  WaitForActivity(EmptyPeekWait());
  Gather();
  return Take(msg);
}

void Dispatch(const TQueuedMessage& queued) { window_rules::DispatchQueued(Native(), queued, backend::DefaultWindowProcessing); }

void WaitForMessage() {
  for (;;) {
    Gather();
    if (Waiting()) return;
    WaitForActivity(-1);
  }
}

void PostQuit(int exitCode) { TheQueue().Order.PostQuit(exitCode); }

}  // namespace fw::x11::ops

namespace fw::x11::ops {

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  if (!x11::FindLiveRecord(window)) return false;
  x11::TheQueue().Order.Post({window, message, wParam, lParam});
  return true;
}

}  // namespace fw::x11::ops

namespace fw::x11 {

const display::QueueOps QueueOps = {ops::PeekAndRemove, ops::Dispatch, ops::WaitForMessage, ops::PostQuit,
                                     ops::PostWindowMessage};

}  // namespace fw::x11
