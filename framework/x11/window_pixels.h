// Pixels on their way to X windows. A colour bitmap's image lies, where the
// server offers MIT-SHM, in shared memory that the server reads itself,
// so that copying it to a window (the paint's block transfer) sends no
// pixels through the connection; otherwise in ordinary memory, copied
// with XPutImage. A window whose pixel format is not cairo's gets the
// pixels converted to it (visual_format.h), with XPutImage.
#pragma once

#include <cairo.h>

#include "framework/backend_table.h"
#include "framework/types.h"

namespace fw::x11 {

// An RGB24 image of that size, in shared memory when the server allows.
cairo_surface_t* MakeImage(int width, int height);
bool IsSharedImage(cairo_surface_t* image);

// Copies area of image (its own coordinates) to the window at point. A
// shared image may change again only after FinishPuts.
void PutImage(unsigned long window, cairo_surface_t* image, const TRect& area, TPoint point);
// Waits until the server has read every shared image put since the last
// call: once a paint.
void FinishPuts();
// Frees what PutImage kept for a window that is gone.
void ForgetWindowPixels(unsigned long window);

// The cairo GDI's images on X: the shared scratch image for the screen
// (X offers no drawing on the whole screen to a well-behaved client; the
// saver asks for the screen's context only to make bitmaps that match
// it), and colour bitmaps (MakeImage).
namespace ops {
cairo_surface_t* ScreenSurface();
cairo_surface_t* NewBitmapSurface(int width, int height);
}  // namespace ops

// Tests use it to try both ways on one server; it holds for images made
// afterwards.
void AllowSharedMemory(bool allow);

// The painting part of the backend's table and the cairo GDI's images
// (paint.cpp).
extern const backend::PaintOps PaintOps;
extern const backend::CairoImageOps CairoImageOps;

}  // namespace fw::x11
