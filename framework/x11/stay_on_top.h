// The full-screen saver stays above every window for as long as it is
// shown: a window mapped, raised or restacked after it (a notification,
// an on-screen display, another override-redirect window) has it raised
// again, with the black covers over the other monitors just beneath it.
// Not in embedded mode: there the host stacks its own window.
#pragma once

#include <vector>

union _XEvent;
typedef union _XEvent XEvent;

namespace fw::x11 {

// Starts watching the root window's children for window.
void StayOnTop(unsigned long window);
// Stops it, when window is the one watched.
void StopStayingOnTop(unsigned long window);
// The windows kept on top with it, beneath it (the covers); raises them
// all now when another window is above one of them.
void KeepBeneathOnTop(const std::vector<unsigned long>& windows);
// An event about the root's children, while watching: raises the window
// again when another covers it, and tells that the event was taken.
bool TakeStackingEvent(const XEvent& event);

}  // namespace fw::x11
