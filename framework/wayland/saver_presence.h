// One full-screen saver a Wayland display: the first holds a lock named
// for the display in XDG_RUNTIME_DIR for as long as it runs; a second
// finds it held, says so in one line and ends with status 0 before it
// shows anything, as on X. The watcher asks whether one shows.
#pragma once

namespace fw::wayland {

void ClaimSaverPresenceOrLeave();

// Whether a full-screen saver of ours holds the display's lock now.
bool SaverShows();

}  // namespace fw::wayland
