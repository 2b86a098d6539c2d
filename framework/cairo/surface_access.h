// Pixel access to cairo image surfaces, and what the screen's context
// draws into.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "framework/types.h"

namespace fw::cairo_gdi {

// What the screen's context (GetWindowDC of no window) draws into: the
// image the backend in use gives (CairoImageOps).
cairo_surface_t* ScreenSurface();
// A one-pixel RGB24 image that nothing shows, shared by every backend: its
// ScreenSurface on a display that offers no drawing on the whole screen
// (X, Wayland), and what a window gone during its own paint draws into.
cairo_surface_t* ScratchImage();

TRect SurfaceBounds(cairo_surface_t* surface);

// Direct writes and reads of the RGB24 pixels; rect is clipped to the
// surface. Both keep cairo's view of the image in step.
void FillPixels(cairo_surface_t* surface, const TRect& rect, ColorRef color);
ColorRef ReadPixel(cairo_surface_t* surface, int x, int y);  // CLR_INVALID outside

inline constexpr ColorRef InvalidColor = 0xFFFFFFFFu;

}  // namespace fw::cairo_gdi
