// The parts of the x11 backend's table, each defined where it is
// implemented; the rest of its table is shared with the other Linux
// display and the other cairo-drawn backends.
#pragma once

#include "framework/backend_table.h"

namespace fw::x11 {

extern const backend::WindowOps WindowOps;          // windows.cpp
extern const backend::QueueOps QueueOps;            // message_queue.cpp
extern const backend::PaintOps PaintOps;            // paint.cpp
extern const backend::CairoImageOps CairoImageOps;  // paint.cpp
extern const backend::CursorOps CursorOps;          // cursor.cpp

}  // namespace fw::x11
