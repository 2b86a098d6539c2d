/*
 * Chooses the next message for a backend's loop, hands messages to their windows and turns a
 * termination request into close messages. WM_PAINT is not stored in the order: it is made from a
 * window's region each time nothing else waits, so it comes back until that region is emptied or
 * the window no longer qualifies.
 */
#include "framework/window_rules/queue_service.h"

#include "framework/window.h"

namespace fw::window_rules {
namespace {

// Windows paints the topmost window first.
WindowRecord* TopmostInvalid(NativeWindows& native) {
  WindowRecord* found = nullptr;
  for (WindowRecord* record : native.LiveWindows()) {
    // TakeNext and AnythingWaits share this test, so a wait does not end for a window that could
    // not be given a paint.
    if (!record->Visible || !record->Region.Invalid() || !native.ReadyToPaint(*record)) continue;
    if (!found || record->ZOrder > found->ZOrder) found = record;
  }
  return found;
}

}  // namespace

bool TakeNext(NativeWindows& native, MessageOrder& order, TQueuedMessage& message) {
  if (order.Take(message)) return true;
  if (WindowRecord* invalid = TopmostInvalid(native)) {
    message = {invalid->Handle, Wm::Paint, 0, 0};
    return true;
  }
  return false;
}

bool AnythingWaits(NativeWindows& native, MessageOrder& order) {
  return order.AnythingWaits() || TopmostInvalid(native) != nullptr;
}

void DispatchQueued(NativeWindows& native, const TQueuedMessage& queued, LResult (*defaultProcessing)(const TMessage&)) {
  TMessage msg{queued.Window, queued.Message, queued.wParam, queued.lParam, 0};
  WindowRecord* record = native.FindLive(queued.Window);
  // The window can be gone by the time its message is dispatched; the message is then dropped.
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
    order.Post({record->Handle, Wm::Close, 0, 0});
    asked = true;
  }
  if (!asked) order.PostQuit(0);
}

}  // namespace fw::window_rules
