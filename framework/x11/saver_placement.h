// The shown saver's window over the primary monitor and black covers over
// the rest of the screen (desktop_place.h): the other monitors and what
// lies between and beside them. Override-redirect like the saver's window,
// the covers hold no grab: the saver's pointer grab reports what happens
// over them to the saver's window, in its coordinates, so that input on
// any monitor is input to the saver. Until the saver holds the pointer
// (another client held it at the start) the covers hear the pointer
// themselves, with the saver's cursor, and pass it on the same way. The
// server paints them (their background). Both are kept so while the
// screen changes (xrandr: a size, a monitor set or deleted): the window is
// moved to the primary monitor's new place, and the WM_SIZE of a new size
// rebuilds what the program draws; then it is painted whole.
#pragma once

#include <vector>

#include "framework/x11/window_registry.h"

namespace fw::x11 {

// The full-screen window is about to be shown: covers over the rest.
void CoverTheRest(const WindowRecord& saver);
// It is hidden or gone: the covers go.
void UncoverTheRest(const WindowRecord& saver);
// The server said the screen changed.
void FollowScreenChange();
// The shown saver's window is placed by the saver alone: the server's
// report of where it is tells nothing new, and one that comes after a
// later screen change is out of date.
bool PlacedBySaver(const WindowRecord& record);
// The shown saver's window, when xid is one of its covers.
WindowRecord* SaverCoveredBy(unsigned long xid);
// Every cover, for the cursor's sake.
const std::vector<unsigned long>& CoverWindows();

}  // namespace fw::x11
