// X events become the window messages a Windows window would get, with
// the Windows values.
#pragma once

union _XEvent;
typedef union _XEvent XEvent;

namespace fw::x11 {

// Reads every event the connection holds and turns each into queued
// messages, invalid regions or window changes.
void ReadPendingEvents();

// One event (exposed for tests).
void TranslateEvent(const XEvent& event);

}  // namespace fw::x11
