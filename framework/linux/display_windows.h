// What the Linux display backends (x11, wayland) decide alike about the
// saver's windows and the cursor.
#pragma once

#include <cstdint>

#include "framework/constants.h"
#include "framework/window_rules/window_table.h"

namespace fw::linux_saver {

// A top-level popup without a caption: the saver's full-screen window,
// which a display lays over its screens itself (an override-redirect X
// window, a surface on each Wayland output).
inline bool IsFullScreenSurface(const window_rules::WindowRecord& record) {
  return record.TopLevel() && (record.Style & Ws::Popup) && !(record.Style & Ws::Caption);
}

// The handle that stands for the desktop window (GetDesktopWindow): no
// window record has it.
inline WindowHandle DisplayDesktopHandle() { return reinterpret_cast<WindowHandle>(std::uintptr_t{0x8}); }

// ShowCursor's count: the cursor shows while it is 0 or more.
class ShowCursorCount {
 public:
  int Change(bool show) { return count_ += show ? 1 : -1; }
  bool Hidden() const { return count_ < 0; }

 private:
  int count_ = 0;
};

}  // namespace fw::linux_saver
