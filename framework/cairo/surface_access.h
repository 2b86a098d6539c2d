// Pixel access to cairo image surfaces.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "framework/types.h"

namespace fw::cairo_gdi {

// What the screen's context (GetWindowDC of no window) draws into: the
// image the backend in use gives (CairoImageOps).
cairo_surface_t* ScreenSurface();

TRect SurfaceBounds(cairo_surface_t* surface);

// Direct writes and reads of the RGB24 pixels; rect is clipped to the
// surface. Both keep cairo's view of the image in step.
void FillPixels(cairo_surface_t* surface, const TRect& rect, ColorRef color);
ColorRef ReadPixel(cairo_surface_t* surface, int x, int y);  // CLR_INVALID outside

inline constexpr ColorRef InvalidColor = 0xFFFFFFFFu;

}  // namespace fw::cairo_gdi
