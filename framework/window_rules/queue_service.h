// What the queue of a backend with windows of its own does around the
// message order (message_order.h), the same for every such backend:
// paints made from invalid regions after everything else, delivery of a
// queued message, and a termination signal served as a request to close.
#pragma once

#include "framework/message.h"
#include "framework/window_rules/message_order.h"
#include "framework/window_rules/window_life.h"

namespace fw::window_rules {

// The next message: posted, quit, input, then WM_PAINT for the topmost
// visible window with an invalid region; false when nothing waits.
bool TakeNext(NativeWindows& native, MessageOrder& order, TQueuedMessage& message);
bool AnythingWaits(NativeWindows& native, MessageOrder& order);
// DispatchMessage: to the bound object, or to default processing.
void DispatchQueued(NativeWindows& native, const TQueuedMessage& message, LResult (*defaultProcessing)(const TMessage&));
// A termination signal asks every top-level window to close, as a user's
// input would; with none left there is nothing to close, and the loop
// ends at once (quit with 0).
void CloseForTermination(NativeWindows& native, MessageOrder& order);

}  // namespace fw::window_rules
