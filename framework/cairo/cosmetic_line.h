// One-pixel lines as GDI draws them with a cosmetic pen (PS_SOLID, width
// 0 or 1): one pixel per step along the major axis, the minor coordinate
// rounded to the nearest pixel, a tie going to the smaller coordinate
// whichever way the line runs; the first point is lit, the last is not.
#pragma once

#include <cstdint>

#include "framework/types.h"

namespace fw::cairo_gdi {

// Pixels of an RGB24 image that lines may set: only those inside Clip
// (image coordinates, within the image) are written.
struct LinePixels {
  unsigned char* Data = nullptr;
  std::int64_t Stride = 0;
  TRect Clip;
  std::uint32_t Pixel = 0;
};

// Coordinates are the image's, anywhere in the range of two added int
// values; only the steps inside the clip are walked.
void DrawCosmeticLine(const LinePixels& pixels, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                      std::int64_t y1);

}  // namespace fw::cairo_gdi
