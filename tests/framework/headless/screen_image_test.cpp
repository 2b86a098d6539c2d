// The headless screen image: its size and its PNG.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/headless/headless.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

// Checks the headless screen through single pixels and through the PNG written from it. A read
// outside the screen gives 0xFFFFFFFF, so the first pixel past an edge shows where the screen
// ends: at 300 x 200 the last pixel is (299, 199). Setting the size replaces the white fill with
// black, and Reset brings back 1024 x 768.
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
  // The process id keeps test processes running at the same time from sharing one file.
  const std::string path = ::testing::TempDir() + "orvalie-screen-" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(fw::headless::WriteScreenPng(path));
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), 64);
  EXPECT_EQ(cairo_image_surface_get_height(image), 48);
  std::uint32_t pixel;
  // The top byte of cairo's 32-bit pixel is not colour, so the comparison masks it off.
  std::memcpy(&pixel, cairo_image_surface_get_data(image), sizeof pixel);
  EXPECT_EQ(pixel & 0xFFFFFFu, 0x123456u);  // red, green, blue from the top
  cairo_surface_destroy(image);
  unlink(path.c_str());
  EXPECT_FALSE(fw::headless::WriteScreenPng("/nonexistent-directory/screen.png"));
}

}  // namespace
}  // namespace drawtest
