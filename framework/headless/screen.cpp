// The screen image that the screen and window contexts draw into.
#include <cstdio>

#include "framework/headless/gdi_registry.h"
#include "framework/headless/headless.h"
#include "framework/headless/paint_target.h"
#include "framework/headless/surface_access.h"

namespace fw::headless::detail {
namespace {

cairo_surface_t*& Screen() {
  static cairo_surface_t* screen = nullptr;
  return screen;
}

cairo_surface_t* BlackImage(int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "headless screen: cannot make a %d x %d image\n", width, height);
    cairo_surface_destroy(image);
    image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  }
  FillPixels(image, SurfaceBounds(image), Rgb(0, 0, 0));
  return image;
}

}  // namespace

cairo_surface_t* ScreenSurface() {
  cairo_surface_t*& screen = Screen();
  if (!screen) screen = BlackImage(1024, 768);
  return screen;
}

void ResetDrawing(int desktopWidth, int desktopHeight) {
  cairo_surface_t*& screen = Screen();
  if (screen) cairo_surface_destroy(screen);
  screen = BlackImage(desktopWidth, desktopHeight);
  ClearGdiErrors();
}

}  // namespace fw::headless::detail

namespace fw::headless {

ColorRef ScreenPixel(int x, int y) { return detail::ReadPixel(detail::ScreenSurface(), x, y); }

void FillScreen(ColorRef color) {
  cairo_surface_t* screen = detail::ScreenSurface();
  detail::FillPixels(screen, detail::SurfaceBounds(screen), color);
}

bool WriteScreenPng(const std::string& path) {
  return cairo_surface_write_to_png(detail::ScreenSurface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace fw::headless
