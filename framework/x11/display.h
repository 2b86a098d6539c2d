// The X display connection of the native saver, opened at its first use.
#pragma once

#include <functional>

// Xlib's types, named without its header: its macros (None, Bool, ...)
// would clash with the framework's names.
struct _XDisplay;
typedef struct _XDisplay Display;

namespace fw::x11 {

// The connection; the first call opens it (the DISPLAY variable), and a
// display that cannot be opened ends the process with a one-line message
// and status 1. A connection lost later ends it the same way, at once:
// nothing of the saver can go on without the server, and a saver must
// never hang.
Display* Connection();
bool IsConnected();
unsigned long Root();
int ScreenWidth();
int ScreenHeight();
// The file descriptor of the connection, to wait on.
int ConnectionFd();

// Protocol errors (a window that went away, a grab refused) are not fatal
// to the saver. Runs call and tells whether it raised one (synchronously).
bool WithoutProtocolError(const std::function<void()>& call);

unsigned long InternAtom(const char* name);

// The root window's events, which several parts of the backend want at
// once (its children's stacking, its own size and monitors): X keeps one
// event mask per client and window, so each part adds and drops its own
// bits of it here.
void WantRootEvents(long mask);
void DropRootEvents(long mask);

}  // namespace fw::x11
