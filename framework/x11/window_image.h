// What a window's paint draws into: a cairo image as large as its client
// area, copied to the window with MIT-SHM where the server offers it
// (the image then lies in memory the server reads itself) and with
// XPutImage otherwise.
#pragma once

#include <cairo.h>

#include <memory>

#include "framework/types.h"
#include "framework/x11/window_registry.h"

namespace fw::x11 {

class WindowImage {
 public:
  virtual ~WindowImage() = default;
  // An image of the window's client size, in the fastest way its server
  // allows.
  static std::unique_ptr<WindowImage> Make(const WindowRecord& record);

  cairo_surface_t* Surface() const { return Cairo; }
  bool Fits(const TRect& client) const;
  // Copies rect (client coordinates) to the window, and flushes.
  virtual void CopyToWindow(const TRect& rect) = 0;
  virtual bool SharedMemory() const = 0;

 protected:
  cairo_surface_t* Cairo = nullptr;
  int Width = 0;
  int Height = 0;
};

// Tests use it to try both ways on one server.
void AllowSharedMemory(bool allow);

}  // namespace fw::x11
