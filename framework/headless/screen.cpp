// The screen image that the screen and window contexts draw into.
#include <cstdio>

#include "framework/cairo/gdi_registry.h"
#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"
#include "framework/headless/headless.h"
#include "framework/headless/paint_target.h"
#include "framework/headless/platform_state.h"

namespace fw::headless::detail {
namespace {

using cairo_gdi::FillPixels;
using cairo_gdi::SurfaceBounds;

// The one pointer is handed out by reference, so ScreenSurface and ResetDrawing can both replace
// the image; it is null until one of them has run.
cairo_surface_t*& Screen() {
  static cairo_surface_t* screen = nullptr;
  return screen;
}

cairo_surface_t* BlackImage(int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // cairo reports failure through the status of a non-null error surface, which still has to be
  // destroyed. The 1 x 1 image made instead gives callers a real surface to draw on.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "headless screen: cannot make a %d x %d image\n", width, height);
    cairo_surface_destroy(image);
    image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  }
  FillPixels(image, SurfaceBounds(image), Rgb(0, 0, 0));
  return image;
}

// The headless screen is an image as large as the desktop (1024 x 768
// until the first ResetDrawing).
cairo_surface_t* ScreenSurface() {
  cairo_surface_t*& screen = Screen();
  // Made on first use, so drawing works without a ResetDrawing before it; afterwards the same
  // image is returned until ResetDrawing replaces it.
  if (!screen) screen = BlackImage(1024, 768);
  return screen;
}

// Bitmaps of the headless platform are plain images.
cairo_surface_t* NewBitmapSurface(int width, int height) {
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
}

}  // namespace

const backend::CairoImageOps CairoImageOps = {ScreenSurface, NewBitmapSurface};

DcHandle OpenWindowDc(const TRect& windowScreenRect, std::span<const TRect> clip) {
  return cairo_gdi::OpenWindowDc(cairo_gdi::ScreenSurface(), windowScreenRect, clip);
}

// The qualifier is needed: unqualified, the name would find this function again and recurse
// without end.
void CloseWindowDc(DcHandle dc) { cairo_gdi::CloseWindowDc(dc); }

void ResetDrawing(int desktopWidth, int desktopHeight) {
  cairo_surface_t*& screen = Screen();
  // Surfaces are reference counted: this drops the reference held here, while a cairo context made
  // on the old image keeps its own.
  if (screen) cairo_surface_destroy(screen);
  screen = BlackImage(desktopWidth, desktopHeight);
  cairo_gdi::ClearGdiErrors();
}

}  // namespace fw::headless::detail

namespace fw::headless {

ColorRef ScreenPixel(int x, int y) { return cairo_gdi::ReadPixel(cairo_gdi::ScreenSurface(), x, y); }

void FillScreen(ColorRef color) {
  cairo_surface_t* screen = cairo_gdi::ScreenSurface();
  cairo_gdi::FillPixels(screen, cairo_gdi::SurfaceBounds(screen), color);
}

bool WriteScreenPng(const std::string& path) {
  return cairo_surface_write_to_png(cairo_gdi::ScreenSurface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace fw::headless
