// The Wayland backend's message queue: posted messages, input from the
// compositor, the quit message and paints from invalid regions, in the
// Windows order (window_rules/queue_service.h).
#pragma once

#include "framework/backend_table.h"
#include "framework/message.h"

namespace fw::wayland {

void QueueInput(const TQueuedMessage& message);
void ForgetQueuedMessages(WindowHandle window);
// The outputs changed: the saver's window is placed over the primary one
// again (WM_MOVE, WM_SIZE for what changed) and painted whole.
void NoteDesktopChanged();

// The queue part of the backend's table.
extern const backend::QueueOps QueueOps;

}  // namespace fw::wayland
