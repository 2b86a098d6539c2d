// Drawing where Wine's GDI, beneath the Windows builds' tests, does not
// draw as the headless GDI does (which follows GDI as documented): a
// one-pixel rectangle, coordinates far beyond the screen, a polygon of
// fewer than two points. The headless build keeps them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/gdi.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

using fw::TPoint;

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RectangleTest,
    ::testing::Values(
        RectangleCase{"OnePixel", fw::Ps::Solid, false, {3, 2, 4, 3},
                      {"........", "........", "...R....", "........", "........", "........"}},
        RectangleCase{"FarBeyondTheScreen", fw::Ps::Solid, false, {INT_MIN, INT_MIN, INT_MAX, 2},
                      {"GGGGGGGG", "RRRRRRRR", "........", "........", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DrawingTest, PolygonFarOutsideIsClippedToTheScreen) {
  // A triangle whose corners lie far beyond the fixed-point range of the
  // rasteriser still covers the whole screen inside it.
  DrawPolygon({{INT_MIN + 1, INT_MIN + 1}, {INT_MAX, 0}, {0, INT_MAX}});
  EXPECT_EQ(PixelsNotBlack().size(), 64u * 48u);
}

TEST_F(DrawingTest, PolygonWhollyOutsideDrawsNothing) {
  DrawPolygon({{-500, -500}, {-100, -480}, {-300, -120}});
  DrawPolygon({{1000000, 10}, {2000000, 10}, {1500000, 40}});
  EXPECT_TRUE(PixelsNotBlack().empty());
}

TEST_F(DrawingTest, PolygonOfFewerThanTwoPointsFails) {
  fw::TScreenDC screen;
  const TPoint one{5, 5};
  EXPECT_FALSE(screen.Polygon(&one, 1));
  EXPECT_FALSE(screen.Polygon(&one, 0));
  EXPECT_TRUE(PixelsNotBlack().empty());
}

}  // namespace
}  // namespace drawtest
