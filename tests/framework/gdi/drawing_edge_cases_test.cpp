// Drawing where Wine's GDI, beneath the Windows builds' tests, does not
// draw as the headless GDI does (which follows GDI as documented): a
// one-pixel rectangle, coordinates far beyond the screen (also for
// one-pixel lines, which Wine gets wrong beyond 27 bits), a polygon of
// fewer than two points. The headless build keeps them.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "framework/backend.h"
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

// A two-point polygon with the null brush: a one-pixel line there and
// back, from ends at the limits of int. Lit(x, y) is what the nearest-pixel
// rule gives on the 64 x 48 screen, worked out by hand.
struct FarLineCase {
  const char* Name;
  TPoint From, To;
  bool (*Lit)(int x, int y);
};

void PrintTo(const FarLineCase& c, std::ostream* out) { *out << c.Name; }

class FarLineTest : public DrawingTest, public ::testing::WithParamInterface<FarLineCase> {};

TEST_P(FarLineTest, LightsThePixelsOfTheWholeLine) {
  const FarLineCase& c = GetParam();
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TPen(fw::TColor(Red)));
    fw::backend::SelectGdiObject(screen.GetHandle(), fw::StockNullBrush());
    const TPoint line[] = {c.From, c.To};
    EXPECT_TRUE(screen.Polygon(line, 2));
    screen.RestoreObjects();
  }
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      ASSERT_EQ(testbed::ScreenPixel(x, y), c.Lit(x, y) ? Red : Black) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    IntRange, FarLineTest,
    ::testing::Values(
        FarLineCase{"Horizontal", {INT_MIN, 5}, {INT_MAX, 5}, [](int, int y) { return y == 5; }},
        // Midway, at x = 0, y is 10.5: the tie goes to the smaller y.
        FarLineCase{"ShallowWithItsTieAtTheEdge", {INT_MIN + 1, 10}, {INT_MAX, 11},
                    [](int x, int y) { return y == (x == 0 ? 10 : 11); }},
        FarLineCase{"SteepWithItsTieAtTheEdge", {5, INT_MIN + 1}, {6, INT_MAX},
                    [](int x, int y) { return x == (y == 0 ? 5 : 6); }},
        FarLineCase{"Diagonal", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, [](int x, int y) { return x == y; }},
        // y = (x - INT_MIN) / 2^31, just past 1 at x = 0, so 1 on the screen.
        FarLineCase{"HalfTheRangeDown", {INT_MIN, 0}, {INT_MAX, 2}, [](int, int y) { return y == 1; }},
        FarLineCase{"WhollyAbove", {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN + 3}, [](int, int) { return false; }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DrawingTest, PolygonOfFewerThanTwoPointsFails) {
  fw::TScreenDC screen;
  const TPoint one{5, 5};
  EXPECT_FALSE(screen.Polygon(&one, 1));
  EXPECT_FALSE(screen.Polygon(&one, 0));
  EXPECT_TRUE(PixelsNotBlack().empty());
}

}  // namespace
}  // namespace drawtest
