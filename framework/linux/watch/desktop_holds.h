// What the desktop's own session holds the saver off with, where its
// inhibitors may not reach the idle source: GNOME's session manager
// (IsInhibited with the idle flag) and Plasma's power management (its
// policy agent's inhibitions of the screen's settings, where Plasma's
// org.freedesktop.ScreenSaver puts the inhibitors of video players).
// Each is asked only where its name has an owner on the session bus.
#pragma once

#include <functional>
#include <string>

namespace fw::watch {

// Whether either holds the saver off now; who: which, for --verbose.
bool DesktopHoldsSaverOff(std::string& who);
// released: told when an inhibitor of either may have gone.
void WatchDesktopHolds(std::function<void()> released);

}  // namespace fw::watch
