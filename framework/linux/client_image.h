// A window's client-size RGB24 image, made when first needed and made
// again when the client size changed: what a display backend's window is
// drawn into before the display shows it (on X, what a paint draws on the
// window itself; on Wayland, every paint).
#pragma once

#include <cairo.h>

#include <memory>

#include "framework/types.h"

namespace fw::cairo_gdi {

class ClientImage {
 public:
  // The image at the client rectangle's size, at least 1 by 1.
  cairo_surface_t* SizedFor(const TRect& client);
  // The image as it is: null before the first paint and after Reset.
  cairo_surface_t* Get() const { return image_.get(); }
  void Reset() { image_.reset(); }

 private:
  struct Release {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  std::unique_ptr<cairo_surface_t, Release> image_;
};

}  // namespace fw::cairo_gdi
