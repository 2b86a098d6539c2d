// Where the saver's window and the black covers lie on one screen that
// several monitors show parts of (X11's RandR monitors): the window over
// the primary monitor, black over all the rest of the screen, so that the
// other monitors and whatever lies between or beside them (screen that no
// monitor shows, but a screenshot does) show nothing of the desktop.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "framework/rect_parts.h"
#include "framework/types.h"

namespace fw::monitors {

struct ScreenLayout {
  TRect Saver;                // the primary monitor's part of the screen
  std::vector<TRect> Covers;  // apart from each other and from Saver; with it, the screen
  friend bool operator==(const ScreenLayout&, const ScreenLayout&) = default;
};

// screen: the whole screen; monitors: their places (the screen keeps only
// what lies on it; a monitor wholly off it counts as none); named: the
// window system's primary, an index into monitors. Without a monitor on
// the screen the saver's window covers it whole.
ScreenLayout LayOutScreen(const TRect& screen, std::span<const TRect> monitors,
                          std::optional<std::size_t> named = std::nullopt);


}  // namespace fw::monitors
