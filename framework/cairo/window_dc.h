// What a backend that draws with cairo gives the cairo GDI: where colour
// bitmaps keep their pixels, and how a window's paint context reaches the
// window.
#pragma once

#include <cairo.h>

#include <span>

#include "framework/types.h"

namespace fw::cairo_gdi {

// A colour bitmap's image (RGB24), made by the backend in use
// (CairoImageOps): ordinary memory, or memory its window system reads
// itself. Null when none can be made.
cairo_surface_t* NewBitmapSurface(int width, int height);

// A window whose pixels live outside the process (on an X server). Block
// transfers to its paint context go straight from the source image to the
// window; other drawing asks for an image of the window first.
class WindowSink {
 public:
  // Copies sourceArea of source (its own coordinates) to the window, with
  // its top-left corner at windowPoint (client coordinates).
  virtual void PutImage(cairo_surface_t* source, const TRect& sourceArea, TPoint windowPoint) = 0;
  // An image as large as the window to draw into; the backend copies what
  // was drawn to the window when the paint ends.
  virtual cairo_surface_t* DrawingSurface() = 0;

 protected:
  ~WindowSink() = default;
};

// A context drawing into surface with its origin at windowOnSurface's
// top-left corner and clipped to clip, disjoint rectangles in the
// window's client coordinates (the paint's region; none: nothing is
// drawn). Freed with CloseWindowDc.
DcHandle OpenWindowDc(cairo_surface_t* surface, const TRect& windowOnSurface, std::span<const TRect> clip);
// The same for a window behind a sink, of the given client size: a block
// transfer reaches the sink once for each rectangle of the clip.
DcHandle OpenWindowDc(WindowSink& sink, const TSize& clientSize, std::span<const TRect> clip);
void CloseWindowDc(DcHandle dc);

}  // namespace fw::cairo_gdi
