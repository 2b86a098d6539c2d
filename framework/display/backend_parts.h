// The parts of a display backend's table, which its files define: one
// set in the namespace of each backend (fw::x11, fw::wayland).
#pragma once

#include "framework/display/display_backend.h"

namespace fw::x11 {
posix::StartArguments ReadArguments(const std::vector<std::string>& arguments);
extern const display::WindowOps WindowOps;
extern const display::QueueOps QueueOps;
extern const display::PaintOps PaintOps;
extern const display::CursorOps CursorOps;
}  // namespace fw::x11

namespace fw::wayland {
posix::StartArguments ReadArguments(const std::vector<std::string>& arguments);
// Connects to the compositor WAYLAND_DISPLAY names, for the choice of the
// display: false when none answers (the connection is then kept).
bool CompositorAnswers();
extern const display::WindowOps WindowOps;
extern const display::QueueOps QueueOps;
extern const display::PaintOps PaintOps;
extern const display::CursorOps CursorOps;
}  // namespace fw::wayland
