// Whether a Linux saver wants the Wayland display: in a Wayland session
// (WAYLAND_DISPLAY set) whose compositor answers, unless a host's window
// option (--root, --window-id: hosts are X programs) asks for X11.
// ORVALIE_BACKEND, which forces a display, is the choice's own
// (framework/backend_choice.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fw::linux_saver {

// waylandDisplay: WAYLAND_DISPLAY's value; compositorAnswers is asked
// only when it decides, since connecting costs a round trip.
bool WantsWayland(const std::vector<std::string>& arguments, const char* waylandDisplay,
                  const std::function<bool()>& compositorAnswers);

}  // namespace fw::linux_saver
