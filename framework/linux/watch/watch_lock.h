// One watcher a display: the first holds a lock named for the display in
// the user's runtime folder for as long as it runs.
#pragma once

#include <string>

namespace fw::watch {

// displayName: what the display's variable says (DISPLAY, WAYLAND_DISPLAY).
// False, with the lock's path, when another watcher holds it.
bool TakeWatchLock(const std::string& displayName, std::string& path);

}  // namespace fw::watch
