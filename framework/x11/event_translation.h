// X events become the window messages a Windows window would get, with
// the Windows values.
#pragma once

namespace fw::x11 {

// Turns every event Xlib has read into queued messages, invalid regions
// or window changes; reads the socket first when it is readable
// (connectionReadable), and never otherwise.
void ReadEvents(bool connectionReadable);

}  // namespace fw::x11
