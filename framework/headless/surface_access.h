// Pixel access to cairo image surfaces, and the screen image.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "framework/types.h"

namespace fw::headless::detail {

// The screen image, as large as the desktop (1024 x 768 until the first
// ResetDrawing).
cairo_surface_t* ScreenSurface();

TRect SurfaceBounds(cairo_surface_t* surface);
// Rectangles intersect to an empty one (all zero) when apart.
TRect Intersect(const TRect& a, const TRect& b);

// Direct writes and reads of the RGB24 pixels; rect is clipped to the
// surface. Both keep cairo's view of the image in step.
void FillPixels(cairo_surface_t* surface, const TRect& rect, ColorRef color);
ColorRef ReadPixel(cairo_surface_t* surface, int x, int y);  // CLR_INVALID outside

inline constexpr ColorRef InvalidColor = 0xFFFFFFFFu;

}  // namespace fw::headless::detail
