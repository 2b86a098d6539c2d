/*
 * Keeps one image and replaces it only when the clamped size differs, so pixels survive calls of
 * equal size.
 */
#include "framework/linux/client_image.h"

#include <algorithm>
#include <cstdint>

namespace fw::cairo_gdi {

cairo_surface_t* ClientImage::SizedFor(const TRect& client) {
  const auto width = static_cast<int>(std::max<std::int64_t>(client.Width(), 1));
  const auto height = static_cast<int>(std::max<std::int64_t>(client.Height(), 1));
  cairo_surface_t* image = image_.get();
  if (!image || cairo_image_surface_get_width(image) != width || cairo_image_surface_get_height(image) != height) {
    // Releases the old image: don't keep earlier returned pointers across a size change.
    image_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  }
  return image_.get();
}

}  // namespace fw::cairo_gdi
