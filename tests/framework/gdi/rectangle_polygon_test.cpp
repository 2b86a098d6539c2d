// Rectangle and Polygon on the screen image: which pixels they cover.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/gdi.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

using fw::TPoint;

TEST_P(RectangleTest, CoversItsPixels) {
  const RectangleCase& c = GetParam();
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TPen(fw::TColor(Red), 0, c.PenStyle));
    if (c.NullBrush) {
      fw::backend::SelectGdiObject(screen.GetHandle(), fw::StockNullBrush());
    } else {
      screen.SelectObject(fw::TBrush(fw::TColor(Green)));
    }
    EXPECT_TRUE(screen.Rectangle(c.Rect));
  }
  EXPECT_EQ(ScreenPicture(8, 6), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleTest,
    ::testing::Values(
        RectangleCase{"PenAndBrush", fw::Ps::Solid, false, {2, 1, 6, 4},
                      {"........", "..RRRR..", "..RGGR..", "..RRRR..", "........", "........"}},
        RectangleCase{"NullBrushFillsNothing", fw::Ps::Solid, true, {2, 1, 6, 4},
                      {"........", "..RRRR..", "..R..R..", "..RRRR..", "........", "........"}},
        // Without a pen GDI leaves out the last column and row.
        RectangleCase{"NullPen", NullPen, false, {2, 1, 6, 4},
                      {"........", "..GGG...", "..GGG...", "........", "........", "........"}},
        RectangleCase{"CornersSwapped", fw::Ps::Solid, false, {6, 4, 2, 1},
                      {"........", "..RRRR..", "..RGGR..", "..RRRR..", "........", "........"}},
        RectangleCase{"ZeroWidth", fw::Ps::Solid, false, {3, 1, 3, 4},
                      {"........", "........", "........", "........", "........", "........"}},
        RectangleCase{"ClippedAtTheEdge", fw::Ps::Solid, false, {-3, -2, 2, 3},
                      {"GR......", "GR......", "RR......", "........", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DrawingTest, BlackPenAndBrushBlackenExactlyTheRectangle) {
  testbed::FillScreen(White);
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TBrush(fw::TColor(Black)));
    screen.SelectObject(fw::TPen(fw::TColor(Black)));
    screen.Rectangle(10, 20, 30, 25);
  }
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 10 && x < 30 && y >= 20 && y < 25;
      ASSERT_EQ(testbed::ScreenPixel(x, y), inside ? Black : White) << x << "," << y;
    }
  }
}

TEST_F(DrawingTest, PolygonSquareCoversItsCornersInOneFlatColour) {
  DrawPolygon({{2, 1}, {5, 1}, {5, 4}, {2, 4}});
  EXPECT_EQ(ScreenPicture(8, 6),
            (std::vector<std::string>{"........", "..RRRR..", "..RRRR..", "..RRRR..", "..RRRR..", "........"}));
}

TEST_F(DrawingTest, SelfOverlappingStarLeavesItsCentreUnfilled) {
  // A five-pointed star drawn point to point: its centre pentagon is
  // wound twice, so the alternate fill leaves it empty.
  const std::vector<TPoint> star{{32, 2}, {44, 40}, {12, 16}, {52, 16}, {20, 40}};
  DrawPolygon(star);
  EXPECT_EQ(testbed::ScreenPixel(32, 22), Black);  // the centre
  EXPECT_EQ(testbed::ScreenPixel(32, 8), Red);     // in the top point
  EXPECT_EQ(testbed::ScreenPixel(16, 17), Red);    // in the left point
  for (const auto& [x, y] : PixelsNotBlack()) {
    ASSERT_EQ(testbed::ScreenPixel(x, y), Red) << "not a flat colour at " << x << "," << y;
  }
}

TEST_F(DrawingTest, PolygonEdgesMeetTheFillWithoutAnotherColour) {
  // A slanted triangle: every pixel it touches is the one colour, with no
  // blend at its edges, and nothing is left open between outline and fill.
  testbed::FillScreen(White);
  DrawPolygon({{3, 5}, {60, 11}, {20, 45}}, Blue);
  int blue = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const fw::ColorRef pixel = testbed::ScreenPixel(x, y);
      ASSERT_TRUE(pixel == White || pixel == Blue) << x << "," << y;
      blue += pixel == Blue ? 1 : 0;
    }
  }
  // The area is 1089 pixels; the outline adds about half its length of 153.
  EXPECT_GT(blue, 1089);
  EXPECT_LT(blue, 1089 + 153);
  EXPECT_EQ(testbed::ScreenPixel(3, 5), Blue);
  EXPECT_EQ(testbed::ScreenPixel(60, 11), Blue);
  EXPECT_EQ(testbed::ScreenPixel(20, 45), Blue);
}

TEST_F(DrawingTest, ZeroAreaPolygonDrawsAtMostItsOutline) {
  DrawPolygon({{4, 4}, {20, 4}, {12, 4}});
  for (const auto& [x, y] : PixelsNotBlack()) {
    EXPECT_EQ(y, 4);
    EXPECT_GE(x, 4);
    EXPECT_LE(x, 20);
  }
}

}  // namespace
}  // namespace drawtest
