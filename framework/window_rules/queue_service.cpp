/*
 * Picks the next message for the loop, hands it to its window, and turns a termination request
 * into close messages. Paints are not queued: TakeNext makes one from a record's invalid region
 * and leaves the region as it is, so the paint comes back until something validates it.
 */
#include "framework/window_rules/queue_service.h"

#include "framework/window.h"

namespace fw::window_rules {
namespace {

WindowRecord* FirstInvalid(NativeWindows& native) {
  for (WindowRecord* record : native.LiveWindows()) {
    if (record->Visible && record->Region.Invalid) return record;
  }
  return nullptr;
}

}  // namespace

bool TakeNext(NativeWindows& native, MessageOrder& order, TQueuedMessage& message) {
  if (order.Take(message)) return true;
  if (WindowRecord* invalid = FirstInvalid(native)) {
    message = {invalid->Handle, Wm::Paint, 0, 0};
    return true;
  }
  return false;
}

// Must agree with TakeNext: a wait that ended with nothing to take would make the loop spin.
bool AnythingWaits(NativeWindows& native, MessageOrder& order) {
  return order.AnythingWaits() || FirstInvalid(native) != nullptr;
}

void DispatchQueued(NativeWindows& native, const TQueuedMessage& queued, LResult (*defaultProcessing)(const TMessage&)) {
  TMessage msg{queued.Window, queued.Message, queued.wParam, queued.lParam, 0};
  WindowRecord* record = native.FindLive(queued.Window);
  // The window may have been destroyed while its message waited.
  if (!record) return;
  if (record->Object) {
    record->Object->ReceiveMessage(msg);
  } else {
    defaultProcessing(msg);
  }
}

void CloseForTermination(NativeWindows& native, MessageOrder& order) {
  bool asked = false;
  for (WindowRecord* record : native.LiveWindows()) {
    if (!record->TopLevel()) continue;
    // Posted, not sent, so no handler runs and changes the windows during this loop.
    order.Post({record->Handle, Wm::Close, 0, 0});
    asked = true;
  }
  if (!asked) order.PostQuit(0);
}

}  // namespace fw::window_rules
