// The parts of the Win32 backend's table, each defined where it is
// implemented, over the Win32 API.
#pragma once

#include "framework/backend_table.h"
#include "framework/win32/win32_api.h"

namespace fw::win32 {

extern const backend::WindowOps WindowOps;    // windows.cpp
extern const backend::QueueOps QueueOps;      // message_loop.cpp
extern const backend::PaintOps PaintOps;      // painting.cpp
extern const backend::GdiOps GdiOps;          // gdi.cpp
extern const backend::CursorOps CursorOps;    // system.cpp
extern const backend::DialogOps DialogOps;    // dialog_box.cpp
extern const backend::ClockOps ClockOps;      // system.cpp
extern const backend::ProfileOps ProfileOps;  // profile.cpp

}  // namespace fw::win32
