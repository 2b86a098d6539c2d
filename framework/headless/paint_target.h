// The seam between the headless windows (BeginPaint/EndPaint, Reset) and
// the headless drawing code that owns the screen image and the contexts.
#pragma once

#include <span>

#include "framework/backend_table.h"
#include "framework/types.h"

namespace fw::headless::detail {

// A context drawing into the screen image with its origin at the window's
// top-left corner (screen coordinates) and clipped to clip, rectangles in
// client coordinates (the paint's region). Freed with CloseWindowDc.
DcHandle OpenWindowDc(const TRect& windowScreenRect, std::span<const TRect> clip);
void CloseWindowDc(DcHandle dc);

// Makes a fresh, black screen image of the desktop size and clears the GDI
// error log (whether errors are collected or abort stays as it was).
// Objects and contexts still alive are kept (and counted).
void ResetDrawing(int desktopWidth, int desktopHeight);

// The painting part of the backend's table (paint.cpp), and the cairo
// GDI's images (screen.cpp).
extern const backend::PaintOps PaintOps;
extern const backend::CairoImageOps CairoImageOps;

}  // namespace fw::headless::detail
