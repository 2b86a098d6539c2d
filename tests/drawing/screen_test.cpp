// The screen image: its size, its colours as COLORREF values, its PNG.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/gdi.h"
#include "tests/drawing/drawing_fixture.h"

namespace drawtest {
namespace {

class ColourTest : public DrawingTest, public ::testing::WithParamInterface<fw::ColorRef> {};

// Red in the low byte of a COLORREF, in the high byte of cairo's pixel:
// every way a colour reaches the image keeps it exactly.
TEST_P(ColourTest, ComesBackUnchanged) {
  const fw::ColorRef color = GetParam();
  fw::headless::FillScreen(color);
  EXPECT_EQ(fw::headless::ScreenPixel(63, 47), color);
  fw::headless::FillScreen(Black);
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TBrush(fw::TColor(color)));
    screen.SelectObject(fw::TPen(fw::TColor(color)));
    screen.Rectangle(0, 0, 10, 10);
    const fw::TPoint triangle[] = {{20, 0}, {40, 0}, {20, 20}};
    screen.Polygon(triangle, 3);
  }
  EXPECT_EQ(fw::headless::ScreenPixel(5, 5), color);   // brush, by rectangle
  EXPECT_EQ(fw::headless::ScreenPixel(0, 0), color);   // pen, by rectangle
  EXPECT_EQ(fw::headless::ScreenPixel(24, 4), color);  // brush, by polygon
  EXPECT_EQ(fw::headless::ScreenPixel(20, 0), color);  // pen, by polygon
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourTest,
                         ::testing::Values(fw::Rgb(255, 0, 0), fw::Rgb(0, 255, 0), fw::Rgb(0, 0, 255),
                                           fw::Rgb(0x1E, 0x14, 0x0A), fw::Rgb(1, 128, 254),
                                           fw::Rgb(127, 127, 127), fw::Rgb(255, 255, 255)));

TEST_F(DrawingTest, ResetMakesABlackScreenOfTheDesktopSize) {
  fw::headless::FillScreen(White);
  fw::headless::SetDesktopSize(300, 200);
  EXPECT_EQ(fw::headless::ScreenPixel(0, 0), Black);
  EXPECT_EQ(fw::headless::ScreenPixel(299, 199), Black);
  EXPECT_EQ(fw::headless::ScreenPixel(300, 0), 0xFFFFFFFFu);  // CLR_INVALID outside
  EXPECT_EQ(fw::headless::ScreenPixel(0, -1), 0xFFFFFFFFu);
  fw::headless::Reset();
  EXPECT_EQ(fw::headless::ScreenPixel(1023, 767), Black);
  EXPECT_EQ(fw::headless::ScreenPixel(1024, 767), 0xFFFFFFFFu);
}

TEST_F(DrawingTest, PngHoldsTheScreen) {
  fw::headless::FillScreen(fw::Rgb(0x12, 0x34, 0x56));
  const std::string path = ::testing::TempDir() + "orvalie-screen-" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(fw::headless::WriteScreenPng(path));
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), 64);
  EXPECT_EQ(cairo_image_surface_get_height(image), 48);
  std::uint32_t pixel;
  std::memcpy(&pixel, cairo_image_surface_get_data(image), sizeof pixel);
  EXPECT_EQ(pixel & 0xFFFFFFu, 0x123456u);  // red, green, blue from the top
  cairo_surface_destroy(image);
  unlink(path.c_str());
  EXPECT_FALSE(fw::headless::WriteScreenPng("/nonexistent-directory/screen.png"));
}

}  // namespace
}  // namespace drawtest
