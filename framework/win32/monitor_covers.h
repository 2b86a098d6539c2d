// Internal to the Win32 backend: black covers over the rest of the virtual
// screen while the saver's full-screen window is shown. The saver's window
// lies over the primary monitor only (the desktop window's rectangle); on a
// system of several monitors the covers hide what the others show. They are
// topmost, never activated and show no cursor, and what happens over them
// (pointer moves, buttons, keys) is posted to the saver's window as if it
// had happened over it, in its client coordinates, so that the program's
// own rules end the saver. They are laid out again when the window moves or
// the display changes (WM_DISPLAYCHANGE), and go when it is hidden or
// destroyed.
#pragma once

#include <vector>

#include "framework/types.h"
#include "framework/win32/win32_api.h"

namespace fw::win32 {

// Called with every message a framework window has handled: the saver's
// full-screen window being shown, moved, hidden or destroyed, and the
// display changing, lay the covers out or take them away.
void FollowCoveredWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The covers there are now, in the order of PartsOutside(virtual screen, the window).
std::vector<HWND> CoverWindows();

}  // namespace fw::win32
