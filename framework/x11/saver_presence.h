// One full-screen saver per display. The running one owns the selection
// _ORVALIE_SAVER_S<screen> through its window; a second one started
// meanwhile sees it, says so and ends with status 0, leaving the first
// untouched (it would otherwise take the focus, ending the first, and run
// without a grab). Embedded runs (a host's window, the root window) take
// no part: a preview may run beside the full-screen saver.
#pragma once

namespace fw::x11 {

// Makes window the owner, or ends the process when another client's
// window is.
void ClaimSaverPresenceOrLeave(unsigned long window);

// Whether a full-screen saver shows on the display now: one of ours (the
// selection has an owner) or XScreenSaver's (its status on the root
// window says blanked or locked).
bool SaverShows();

}  // namespace fw::x11
