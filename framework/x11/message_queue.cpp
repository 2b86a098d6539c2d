// PeekMessage, WaitMessage, PostMessage and PostQuitMessage over the X
// connection. The order is the Windows one: posted messages, then the
// quit message, then input, then paint.
#include "framework/x11/message_queue.h"

#include <poll.h>

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/system.h"
#include "framework/window_rules/message_order.h"
#include "framework/x11/display.h"
#include "framework/x11/event_translation.h"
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

// A termination signal asks every window of the saver to close, as a
// user's input would; with no window left there is nothing to close, and
// the loop ends at once.
void ServeTerminationSignal() {
  if (!posix::TakeTerminationSignal()) return;
  bool asked = false;
  for (const auto& record : Windows()) {
    if (record->Destroyed || !record->TopLevel()) continue;
    TheQueue().Order.Post({record->Handle, Wm::Close, 0, 0});
    asked = true;
  }
  if (!asked) backend::PostQuit(0);
}

void Gather() {
  ServeTerminationSignal();
  if (IsConnected()) ReadPendingEvents();
}

WindowRecord* FirstInvalid() {
  for (const auto& record : Windows()) {
    if (!record->Destroyed && record->Visible && record->Region.Invalid) return record.get();
  }
  return nullptr;
}

bool Take(TQueuedMessage& msg) {
  if (TheQueue().Order.Take(msg)) return true;
  if (WindowRecord* invalid = FirstInvalid()) {
    msg = {invalid->Handle, Wm::Paint, 0, 0};
    return true;
  }
  return false;
}

bool Waiting() { return TheQueue().Order.AnythingWaits() || FirstInvalid() != nullptr; }

// Sleeps until the connection or the signal pipe has something, or the
// timeout (-1: none) passes.
void WaitForActivity(int timeoutMs) {
  pollfd fds[2];
  nfds_t count = 0;
  if (posix::TerminationSignalFd() >= 0) fds[count++] = {posix::TerminationSignalFd(), POLLIN, 0};
  if (IsConnected()) {
    XFlush(Connection());
    // Events already read from the socket wait in Xlib's own queue.
    if (XEventsQueued(Connection(), QueuedAlready) > 0) return;
    fds[count++] = {ConnectionFd(), POLLIN, 0};
  }
  if (count == 0) return;
  poll(fds, count, timeoutMs);
}

}  // namespace

void QueueInput(const TQueuedMessage& message) { TheQueue().Order.QueueInput(message); }

void ForgetQueuedMessages(WindowHandle window) { TheQueue().Order.Forget(window); }

void SetEmptyPeekWait(int milliseconds) { TheQueue().EmptyPeekWaitMs = milliseconds; }
int EmptyPeekWait() { return TheQueue().EmptyPeekWaitMs; }

}  // namespace fw::x11

namespace fw::backend {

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

void Dispatch(const TQueuedMessage& queued) {
  TMessage msg{queued.Window, queued.Message, queued.wParam, queued.lParam, 0};
  WindowRecord* record = FindLiveRecord(queued.Window);
  if (!record) return;
  if (record->Object) {
    record->Object->ReceiveMessage(msg);
  } else {
    DefaultWindowProcessing(msg);
  }
}

void WaitForMessage() {
  for (;;) {
    Gather();
    if (Waiting()) return;
    WaitForActivity(-1);
  }
}

void PostQuit(int exitCode) { TheQueue().Order.PostQuit(exitCode); }

}  // namespace fw::backend

namespace fw {

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  if (!x11::FindLiveRecord(window)) return false;
  x11::TheQueue().Order.Post({window, message, wParam, lParam});
  return true;
}

}  // namespace fw
