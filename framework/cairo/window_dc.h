// How a backend that draws with cairo opens a window's paint context.
#pragma once

#include <cairo.h>

#include "framework/types.h"

namespace fw::cairo_gdi {

// A context drawing into surface with its origin at windowOnSurface's
// top-left corner and clipped to clipClientRect, given in the window's
// client coordinates (the paint rectangle). Freed with CloseWindowDc.
DcHandle OpenWindowDc(cairo_surface_t* surface, const TRect& windowOnSurface, const TRect& clipClientRect);
void CloseWindowDc(DcHandle dc);

}  // namespace fw::cairo_gdi
