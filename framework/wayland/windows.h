// The Wayland backend's windows. The saver's full-screen popup is shown as
// one surface per output (session.h); its pixels are its picture, an RGB24
// image of its client size that paints draw into. Other windows (none in
// saver mode; the settings dialog is GTK's own) have no surface.
#pragma once

#include "framework/backend_table.h"
#include "framework/linux/client_image.h"
#include "framework/window_rules/window_life.h"
#include "framework/window_rules/window_table.h"

namespace fw::wayland {

struct WindowRecord : window_rules::WindowRecord {
  cairo_gdi::ClientImage Picture;
  bool OnOutputs = false;  // shown over the outputs
};

window_rules::WindowTable<WindowRecord>& Windows();
WindowRecord* FindLiveRecord(WindowHandle window);
window_rules::NativeWindows& Native();

// The windows part of the backend's table.
extern const backend::WindowOps WindowOps;

}  // namespace fw::wayland
