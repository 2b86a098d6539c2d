// The queue operations of a backend whose windows follow the rules of
// this folder (headless, x11, wayland): PeekMessage, DispatchMessage,
// WaitMessage, PostQuitMessage and PostMessage over the backend's message
// order, reading what the backend gathers as it says:
//   Backend::Native()               its NativeWindows
//   Backend::Order()                its MessageOrder
//   Backend::Gather(ready)          takes what the window system has sent
//                                   without waiting, and serves a
//                                   termination request: what is read
//                                   already, and what a wait found ready
//   Backend::WaitForActivity(limit) sends what is unsent and waits until
//                                   something is ready or the limit comes;
//                                   says what was ready
//   Backend::EmptyPeekLimit()       how long an empty peek waits: until the
//                                   idle hook is next due (NothingDueBefore)
//                                   or a moment
// and, where the backend keeps a record of them:
//   Backend::NotePost(message)      a PostMessage, whether it succeeds
//   Backend::NoteQuit()             a PostQuitMessage
#pragma once

#include <cstdint>

#include "framework/backend.h"
#include "framework/backend_table.h"
#include "framework/window_rules/queue_service.h"
#include "framework/window_rules/wait.h"

namespace fw::window_rules {

template <class Backend>
struct RuleQueueOps {
  static bool PeekAndRemove(TQueuedMessage& msg) {
    Backend::Gather({});
    if (TakeNext(Backend::Native(), Backend::Order(), msg)) return true;
    // Nothing waits: wait until the idle hook has something to do, or for
    // a moment, unless input or a signal comes first; between frames the
    // loop so sleeps instead of spinning. A wait that found nothing ready
    // brought nothing: the peek says so, and the idle hook runs before
    // the queue is looked at again.
    const Readiness ready = Backend::WaitForActivity(Backend::EmptyPeekLimit());
    if (!ready.Any()) return false;
    Backend::Gather(ready);
    return TakeNext(Backend::Native(), Backend::Order(), msg);
  }

  static void Dispatch(const TQueuedMessage& queued) {
    DispatchQueued(Backend::Native(), queued, backend::DefaultWindowProcessing);
  }

  static void WaitForMessage() {
    Readiness ready;
    for (;;) {
      Backend::Gather(ready);
      if (AnythingWaits(Backend::Native(), Backend::Order())) return;
      ready = Backend::WaitForActivity(WaitLimit::Forever());
    }
  }

  static void PostQuit(int exitCode) {
    if constexpr (requires { Backend::NoteQuit(); }) Backend::NoteQuit();
    Backend::Order().PostQuit(exitCode);
  }

  // No window posts to the thread; a window that is gone (or the desktop)
  // takes nothing.
  static bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
    const TQueuedMessage posted{window, message, wParam, lParam};
    if constexpr (requires { Backend::NotePost(posted); }) Backend::NotePost(posted);
    if (window && !Backend::Native().FindLive(window)) return false;
    Backend::Order().Post(posted);
    return true;
  }

  static constexpr backend::QueueOps Table() {
    return {PeekAndRemove, Dispatch, WaitForMessage, PostQuit, PostWindowMessage};
  }
};

}  // namespace fw::window_rules
