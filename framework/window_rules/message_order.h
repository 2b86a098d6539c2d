// The order of Windows' message queue, for the backends that keep a queue
// of their own (headless, x11, wayland): posted messages first in first out, then
// the quit message once no posted message is left (returned once, with
// its code), then input first in first out. Paint messages come after all
// of these; the backend makes them from its windows' invalid regions.
#pragma once

#include <deque>
#include <vector>

#include "framework/message.h"

namespace fw::window_rules {

class MessageOrder {
 public:
  void Post(const TQueuedMessage& message) { Posted.push_back(message); }
  void QueueInput(const TQueuedMessage& message) { Input.push_back(message); }
  void PostQuit(int exitCode);

  // The next message before any paint, removed; false when none waits.
  bool Take(TQueuedMessage& message);
  bool AnythingWaits() const { return !Posted.empty() || QuitPending || !Input.empty(); }

  // Drops every queued message for a window that is gone.
  void Forget(WindowHandle window);
  void Clear();

  // What waits, posted messages first (for tests).
  std::vector<TQueuedMessage> Queued() const;
  // The code of the last quit posted, taken or not.
  int QuitCode() const { return LastQuitCode; }

 private:
  std::deque<TQueuedMessage> Posted;
  std::deque<TQueuedMessage> Input;
  bool QuitPending = false;
  int LastQuitCode = 0;
};

}  // namespace fw::window_rules
