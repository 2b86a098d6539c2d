// Pixels rebuilt for windows of other formats than cairo's: each channel
// scaled to the width of its mask, rounded to the nearest, and put where
// the mask says, for the layouts X servers offer.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "framework/x11/display.h"
#include "framework/x11/visual_format.h"
#include "framework/x11/xlib.h"

namespace {

struct FormatCase {
  const char* Name;
  int Depth;
  unsigned long Red, Green, Blue;
  // What red, green, blue, grey 0x808080, white and black become.
  std::vector<unsigned long> Expected;
};

const FormatCase Cases[] = {
    {"16-bit 5-6-5", 16, 0xF800, 0x07E0, 0x001F, {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0}},
    {"15-bit 5-5-5", 15, 0x7C00, 0x03E0, 0x001F, {0x7C00, 0x03E0, 0x001F, 0x4210, 0x7FFF, 0}},
    {"30-bit 10-10-10", 30, 0x3FF00000, 0x000FFC00, 0x000003FF,
     {0x3FF00000, 0x000FFC00, 0x000003FF, 0x20280A02, 0x3FFFFFFF, 0}},
    {"24-bit blue first", 24, 0x0000FF, 0x00FF00, 0xFF0000, {0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0xFFFFFF, 0}},
};

const std::uint32_t Colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xFFFFFF, 0x000000};

TEST(VisualFormatTest, EachChannelLandsInItsMaskRounded) {
  Display* display = fw::x11::Connection();
  // One row of the colours after a column that the area leaves out.
  constexpr int Count = sizeof Colours / sizeof Colours[0];
  cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Count + 1, 2);
  cairo_surface_flush(source);
  unsigned char* data = cairo_image_surface_get_data(source);
  const int stride = cairo_image_surface_get_stride(source);
  for (int row = 0; row < 2; ++row) {
    auto* words = reinterpret_cast<std::uint32_t*>(data + row * stride);
    words[0] = 0x123456;
    for (int i = 0; i < Count; ++i) words[i + 1] = Colours[i];
  }
  cairo_surface_mark_dirty(source);
  for (const FormatCase& format : Cases) {
    fw::x11::PixelFormat pixelFormat;
    pixelFormat.Visual = DefaultVisual(display, DefaultScreen(display));
    pixelFormat.Depth = format.Depth;
    pixelFormat.RedMask = format.Red;
    pixelFormat.GreenMask = format.Green;
    pixelFormat.BlueMask = format.Blue;
    EXPECT_FALSE(pixelFormat.SameAsCairo()) << format.Name;
    XImage* image = fw::x11::ConvertedImage(display, pixelFormat, source, fw::TRect{1, 1, Count + 1, 2});
    ASSERT_NE(image, nullptr) << format.Name;
    EXPECT_EQ(image->width, Count) << format.Name;
    EXPECT_EQ(image->height, 1) << format.Name;
    for (int i = 0; i < Count; ++i) {
      EXPECT_EQ(XGetPixel(image, i, 0), format.Expected[static_cast<std::size_t>(i)])
          << format.Name << ", colour " << std::hex << Colours[i];
    }
    XDestroyImage(image);
  }
  cairo_surface_destroy(source);
}

TEST(VisualFormatTest, OnlyTheUsualLayoutGoesAsItIs) {
  fw::x11::PixelFormat usual;
  EXPECT_TRUE(usual.SameAsCairo());
  usual.Depth = 32;
  EXPECT_TRUE(usual.SameAsCairo());
  fw::x11::PixelFormat packed;
  packed.BitsPerPixel = 24;
  EXPECT_FALSE(packed.SameAsCairo());
  fw::x11::PixelFormat noMasks;
  noMasks.HasMasks = false;
  EXPECT_FALSE(noMasks.SameAsCairo());
}

}  // namespace
