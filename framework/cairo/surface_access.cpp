/*
 * Fills and reads the pixels of cairo image surfaces directly in memory, without a cairo context.
 * Coordinates are first held against the surface's bounds, then a flush brings cairo's pending
 * drawing into the data. A write ends by marking the changed area dirty, so that cairo does not go
 * on with stale contents.
 */
#include "framework/cairo/surface_access.h"

#include <algorithm>
#include <cstring>

#include "framework/cairo/pixel_format.h"

namespace fw::cairo_gdi {

// Made on the first call and kept for the rest of the process; callers share it and must not
// destroy it.
cairo_surface_t* ScratchImage() {
  static cairo_surface_t* const scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  return scratch;
}

TRect SurfaceBounds(cairo_surface_t* surface) {
  return {0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

void FillPixels(cairo_surface_t* surface, const TRect& rect, ColorRef color) {
  const TRect area = Intersection(rect, SurfaceBounds(surface));
  if (area.IsEmpty()) return;
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint32_t pixel = ToPixel(color);
  // One row by pixels, the others copied from it.
  const auto rowAt = [&](int y) { return data + static_cast<std::ptrdiff_t>(y) * stride + std::ptrdiff_t{area.left} * 4; };
  // At four bytes a pixel, an area with left 2 and right 5 starts 8 bytes into each row and covers
  // 12.
  const auto bytes = static_cast<std::size_t>(area.right - area.left) * 4;
  for (std::size_t offset = 0; offset < bytes; offset += 4) std::memcpy(rowAt(area.top) + offset, &pixel, 4);
  for (int y = area.top + 1; y < area.bottom; ++y) std::memcpy(rowAt(y), rowAt(area.top), bytes);
  cairo_surface_mark_dirty_rectangle(surface, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

ColorRef ReadPixel(cairo_surface_t* surface, int x, int y) {
  const TRect bounds = SurfaceBounds(surface);
  if (x < bounds.left || y < bounds.top || x >= bounds.right || y >= bounds.bottom) return InvalidColor;
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint32_t pixel;
  std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
              sizeof pixel);
  // FromPixel drops the pixel's unused high byte, so a pixel inside the image cannot be mistaken
  // for InvalidColor.
  return FromPixel(pixel);
}

}  // namespace fw::cairo_gdi
