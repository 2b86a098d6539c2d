// Where the desktop is, as Windows has it: the desktop window's rectangle
// is the primary monitor's, at the origin of screen coordinates, and the
// other monitors lie around it. The saver's window covers it; black
// covers lie over the rest of the screen (saver_placement.h). The framework's
// screen coordinates are therefore the root window's, shifted so that the
// primary monitor's corner is their origin. In embedded mode, or on a
// screen of one monitor, both are the same and the desktop is the screen.
#pragma once

#include "framework/linux/screen_layout.h"

namespace fw::x11 {

// The layout in root coordinates, read at its first use; outside embedded
// mode the server tells its changes from then on.
const monitors::ScreenLayout& CurrentLayout();
// Reads the layout again: true when it changed.
bool RereadLayout();

// The desktop window's rectangle: the primary monitor's size at 0, 0.
TRect DesktopRect();
// Between the framework's screen coordinates and the root window's.
TRect ToRoot(const TRect& rect);
TRect FromRoot(const TRect& rect);
TPoint FromRoot(TPoint point);

}  // namespace fw::x11
