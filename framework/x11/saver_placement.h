// The shown saver's window over the primary monitor and black covers over
// the rest of the screen (desktop_place.h): the other monitors and what
// lies between and beside them. Override-redirect like the saver's window,
// the covers select no input and hold no grab: the saver's pointer grab
// reports what happens over them to the saver's window, in its
// coordinates, so that input on any monitor is input to the saver. The
// server paints them (their background). Both are kept so while the
// screen changes (xrandr: a size, a monitor set or deleted): the window is
// moved to the primary monitor's new place, and the WM_SIZE of a new size
// rebuilds what the program draws; then it is painted whole.
#pragma once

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

}  // namespace fw::x11
