// The screen's monitors as RandR 1.5 tells them (XRRGetMonitors: the
// monitors a user set with xrandr --setmonitor, else one per active
// output), laid out as the saver shows them (monitors/screen_layout.h).
// Without RandR 1.5 the screen is one monitor.
#pragma once

#include "framework/linux/screen_layout.h"

union _XEvent;
typedef union _XEvent XEvent;

namespace fw::x11 {

// The layout now, in root-window coordinates.
monitors::ScreenLayout ReadScreenLayout();
// From now on the server tells when the screen's size or its monitors
// change.
void WatchScreenChanges();
// An event that tells so (RandR's screen change, or the root's own
// ConfigureNotify, which is all that setting or deleting a monitor
// sends). Keeps Xlib's idea of the screen's size up to date.
bool IsScreenChange(const XEvent& event);

}  // namespace fw::x11
