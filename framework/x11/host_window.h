// Embedded mode: the saver draws into a window its host made (a screen
// saver's full-screen window, a settings program's preview pane) or on
// the root window, instead of a window of its own. The host owns that
// window and the input: the saver neither grabs, hides the pointer, nor
// closes at input; it ends when the host sends SIGTERM or destroys the
// window.
#pragma once

#include <string>

#include "framework/linux/start_options.h"

namespace fw::x11 {

// Checks the request against the server and makes its window the host
// window; false with a one-line message (naming the variable or option
// and the value) when it is not a window id or names no window.
bool UseHostWindow(const linux_saver::HostWindowRequest& request, std::string& error);
// The host window, or 0 outside embedded mode.
unsigned long HostWindow();
// The saver is done with the host's window. The root window has no host
// to repaint it: it gets its own background back, the desktop's colour.
void LeaveHostWindow(unsigned long window);

}  // namespace fw::x11
