// Which monitor is the primary one, the one the saver window lies over as
// Windows lays the desktop window over its primary monitor: the one the
// window system names (RandR's primary), else the one at the screen's
// origin, else the first.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "framework/types.h"

namespace fw::monitors {

// places: each monitor's rectangle on the screen (not empty); named: the
// window system's own choice, when it has one.
std::size_t PrimaryMonitor(std::span<const TRect> places, std::optional<std::size_t> named = std::nullopt);

}  // namespace fw::monitors
