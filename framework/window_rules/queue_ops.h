// The queue operations of a display backend whose windows follow the rules
// of this folder (x11, wayland): PeekMessage, DispatchMessage,
// WaitMessage, PostQuitMessage and PostMessage over the backend's message
// order, reading its display as it says:
//   Backend::Native()               its window_rules::NativeWindows
//   Backend::Order()                its window_rules::MessageOrder
//   Backend::Gather()               reads what the display has sent, without
//                                   waiting, and serves a termination signal
//   Backend::WaitForActivity(ms)    sleeps until the display or the signal
//                                   pipe has something, or ms pass (-1: no end)
//   Backend::EmptyPeekWaitMs()      how long an empty peek gives the
//                                   processor away
#pragma once

#include "framework/backend.h"
#include "framework/display/display_backend.h"
#include "framework/window_rules/queue_service.h"

namespace fw::window_rules {

template <class Backend>
struct DisplayQueueOps {
  static bool PeekAndRemove(TQueuedMessage& msg) {
    Backend::Gather();
    if (TakeNext(Backend::Native(), Backend::Order(), msg)) return true;
    // Nothing waits: give the processor away for a moment, unless input
    // comes first. Between frames the loop so sleeps instead of spinning.
    Backend::WaitForActivity(Backend::EmptyPeekWaitMs());
    Backend::Gather();
    return TakeNext(Backend::Native(), Backend::Order(), msg);
  }

  static void Dispatch(const TQueuedMessage& queued) {
    DispatchQueued(Backend::Native(), queued, backend::DefaultWindowProcessing);
  }

  static void WaitForMessage() {
    for (;;) {
      Backend::Gather();
      if (AnythingWaits(Backend::Native(), Backend::Order())) return;
      Backend::WaitForActivity(-1);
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
