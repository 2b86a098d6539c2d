// The screen's colours as COLORREF values, drawn and read back.
#include <gtest/gtest.h>

#include "framework/gdi.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

class ColourTest : public DrawingTest, public ::testing::WithParamInterface<fw::ColorRef> {};

// Red in the low byte of a COLORREF (in the high byte of the headless
// image's pixel): every way a colour reaches the screen keeps it exactly.
TEST_P(ColourTest, ComesBackUnchanged) {
  const fw::ColorRef color = GetParam();
  testbed::FillScreen(color);
  EXPECT_EQ(testbed::ScreenPixel(63, 47), color);
  testbed::FillScreen(Black);
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TBrush(fw::TColor(color)));
    screen.SelectObject(fw::TPen(fw::TColor(color)));
    screen.Rectangle(0, 0, 10, 10);
    const fw::TPoint triangle[] = {{20, 0}, {40, 0}, {20, 20}};
    screen.Polygon(triangle, 3);
  }
  EXPECT_EQ(testbed::ScreenPixel(5, 5), color);   // brush, by rectangle
  EXPECT_EQ(testbed::ScreenPixel(0, 0), color);   // pen, by rectangle
  EXPECT_EQ(testbed::ScreenPixel(24, 4), color);  // brush, by polygon
  EXPECT_EQ(testbed::ScreenPixel(20, 0), color);  // pen, by polygon
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourTest,
                         ::testing::Values(fw::Rgb(255, 0, 0), fw::Rgb(0, 255, 0), fw::Rgb(0, 0, 255),
                                           fw::Rgb(0x1E, 0x14, 0x0A), fw::Rgb(1, 128, 254),
                                           fw::Rgb(127, 127, 127), fw::Rgb(255, 255, 255)));

}  // namespace
}  // namespace drawtest
