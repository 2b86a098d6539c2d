// The polite wait of the Linux display backends: asleep until the
// display's connection or the termination-signal pipe has something, or
// the timeout passes.
#pragma once

namespace fw::posix {

// displayFd: the connection's socket, or -1 when there is none;
// timeoutMs: -1 waits as long as it takes. True when the connection has
// something to read.
bool WaitOnDisplay(int displayFd, int timeoutMs);

}  // namespace fw::posix
