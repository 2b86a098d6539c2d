/*
 * Keeps posted messages and input in separate queues and a pending quit as a flag, so Take ranks
 * them by the order of its tests. Posted messages that keep coming hold back both quit and input.
 */
#include "framework/window_rules/message_order.h"

#include <algorithm>
#include <cstdint>

#include "framework/constants.h"

namespace fw::window_rules {

void MessageOrder::PostQuit(int exitCode) {
  QuitPending = true;
  // A second quit before the first is taken replaces its code, and one message results.
  LastQuitCode = exitCode;
}

bool MessageOrder::Take(TQueuedMessage& message) {
  if (!Posted.empty()) {
    message = Posted.front();
    Posted.pop_front();
    return true;
  }
  if (QuitPending) {
    QuitPending = false;
    // Going through intptr_t keeps the sign: -1 becomes a WParam with all bits set.
    message = {nullptr, Wm::Quit, static_cast<WParam>(static_cast<std::intptr_t>(LastQuitCode)), 0};
    return true;
  }
  if (!Input.empty()) {
    message = Input.front();
    Input.pop_front();
    return true;
  }
  return false;
}

// A pending quit survives this, as it belongs to no window.
void MessageOrder::Forget(WindowHandle window) {
  const auto isFor = [window](const TQueuedMessage& queued) { return queued.Window == window; };
  Posted.erase(std::remove_if(Posted.begin(), Posted.end(), isFor), Posted.end());
  Input.erase(std::remove_if(Input.begin(), Input.end(), isFor), Input.end());
}

void MessageOrder::Clear() {
  Posted.clear();
  Input.clear();
  QuitPending = false;
}

std::vector<TQueuedMessage> MessageOrder::Queued() const {
  std::vector<TQueuedMessage> queued(Posted.begin(), Posted.end());
  queued.insert(queued.end(), Input.begin(), Input.end());
  return queued;
}

}  // namespace fw::window_rules
