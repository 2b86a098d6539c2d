// Which display system a Linux saver runs on, chosen at start-up:
// - ORVALIE_BACKEND=wayland or x11 forces one (another value is told
//   about and ignored);
// - a host's window option (--root, --window-id: hosts are X programs)
//   means X11;
// - a Wayland session (WAYLAND_DISPLAY set) means Wayland, when its
//   compositor answers;
// - X11 otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fw::posix {

enum class DisplaySystem { X11, Wayland };

struct DisplayChoice {
  DisplaySystem System = DisplaySystem::X11;
  std::string Warning;  // one line for stderr, or empty
};

// forced: ORVALIE_BACKEND's value (null when unset); waylandDisplay:
// WAYLAND_DISPLAY's; compositorAnswers is asked only when it matters.
DisplayChoice ChooseDisplay(const std::vector<std::string>& arguments, const char* forced,
                            const char* waylandDisplay, const std::function<bool()>& compositorAnswers);

}  // namespace fw::posix
