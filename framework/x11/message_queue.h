// The x11 backend's message queue: messages posted by the program, input
// and window changes read from the X connection, the quit message and the
// paint messages made from invalid regions.
#pragma once

#include "framework/backend_table.h"
#include "framework/message.h"

namespace fw::x11 {

// Input and window changes from the X connection, in the order the
// server sent them.
void QueueInput(const TQueuedMessage& message);
// Drops every queued message for a window that is gone.
void ForgetQueuedMessages(WindowHandle window);

// How long PeekAndRemove waits on the connection when nothing is queued
// and the idle hook did not say when it next has something to do
// (NothingDueBefore): 1 ms, long enough that such polling costs almost no
// processor time, short enough that a frame would start at most about
// 1 ms late. Tests may set it.
void SetEmptyPeekWait(int milliseconds);
int EmptyPeekWait();

// The queue part of the backend's table.
extern const backend::QueueOps QueueOps;

}  // namespace fw::x11
