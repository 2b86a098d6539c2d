// One full-screen saver a Wayland display: the first holds a lock named
// for the display in XDG_RUNTIME_DIR for as long as it runs; a second
// finds it held, says so in one line and ends with status 0 before it
// shows anything, as on X.
#pragma once

namespace fw::wayland {

void ClaimSaverPresenceOrLeave();

}  // namespace fw::wayland
