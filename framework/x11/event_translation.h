// X events become the window messages a Windows window would get, with
// the Windows values.
#pragma once

namespace fw::x11 {

// Reads every event the connection holds and turns each into queued
// messages, invalid regions or window changes.
void ReadPendingEvents();

}  // namespace fw::x11
