// The screen's device context on X. The saver asks for it only to make
// bitmaps that match the screen; X offers no drawing on the whole screen
// to a well-behaved client, so what is drawn on this context (or on a
// window that went away during its paint) goes to a one-pixel scratch
// image.
#include <cairo.h>

#include "framework/x11/window_pixels.h"

cairo_surface_t* fw::x11::ops::ScreenSurface() {
  static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  return scratch;
}
