// The queue operations of a display backend whose windows follow the rules
// of this folder (x11, wayland): PeekMessage, DispatchMessage,
// WaitMessage, PostQuitMessage and PostMessage over the backend's message
// order, reading its display as it says:
//   Backend::Native()               its window_rules::NativeWindows
//   Backend::Order()                its window_rules::MessageOrder
//   Backend::Gather(ready)          takes what the display has sent without
//                                   waiting and serves a termination signal:
//                                   what is read already, and the connection
//                                   and the signal pipe as far as a wait
//                                   found them readable (ready)
//   Backend::WaitForActivity(limit) sends what is unsent and sleeps until
//                                   the display or the signal pipe has
//                                   something, or the limit comes; returns
//                                   what was readable
//   Backend::EmptyPeekWaitMs()      how long an empty peek gives the
//                                   processor away when the idle hook said
//                                   nothing of when it is next due
#pragma once

#include <cstdint>

#include "framework/backend.h"
#include "framework/display/display_backend.h"
#include "framework/posix/display_wait.h"
#include "framework/window_rules/queue_service.h"

namespace fw::window_rules {

template <class Backend>
struct DisplayQueueOps {
  static bool PeekAndRemove(TQueuedMessage& msg) {
    Backend::Gather({});
    if (TakeNext(Backend::Native(), Backend::Order(), msg)) return true;
    // Nothing waits: sleep until the idle hook has something to do, or
    // for a moment when it did not say, unless input or a signal comes
    // first. Between frames the loop so sleeps instead of spinning.
    std::uint32_t tick = 0;
    const posix::WaitLimit limit = posix::TakeWakeHint(tick)
                                       ? posix::WaitLimit::Until(tick)
                                       : posix::WaitLimit::ForMilliseconds(Backend::EmptyPeekWaitMs());
    Backend::Gather(Backend::WaitForActivity(limit));
    return TakeNext(Backend::Native(), Backend::Order(), msg);
  }

  static void Dispatch(const TQueuedMessage& queued) {
    DispatchQueued(Backend::Native(), queued, backend::DefaultWindowProcessing);
  }

  static void WaitForMessage() {
    posix::Readiness ready;
    for (;;) {
      Backend::Gather(ready);
      if (AnythingWaits(Backend::Native(), Backend::Order())) return;
      ready = Backend::WaitForActivity(posix::WaitLimit::Forever());
    }
  }

  static void PostQuit(int exitCode) { Backend::Order().PostQuit(exitCode); }

  static bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    if (!Backend::Native().FindLive(window)) return false;
    Backend::Order().Post({window, message, wParam, lParam});
    return true;
  }

  static constexpr display::QueueOps Table() {
    return {PeekAndRemove, Dispatch, WaitForMessage, PostQuit, PostWindowMessage};
  }
};

}  // namespace fw::window_rules
