// Rectangle and Polygon on the screen image: which pixels they cover.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/gdi.h"
#include "framework/headless/paint_target.h"
#include "tests/drawing/drawing_fixture.h"

namespace drawtest {
namespace {

using fw::TPoint;

struct RectangleCase {
  const char* Name;
  int PenStyle;
  bool NullBrush;
  fw::TRect Rect;
  std::vector<std::string> Expected;
};

// Tests are listed under their case names.
void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.Name; }

class RectangleTest : public DrawingTest, public ::testing::WithParamInterface<RectangleCase> {};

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
        RectangleCase{"OnePixel", fw::Ps::Solid, false, {3, 2, 4, 3},
                      {"........", "........", "...R....", "........", "........", "........"}},
        RectangleCase{"ClippedAtTheEdge", fw::Ps::Solid, false, {-3, -2, 2, 3},
                      {"GR......", "GR......", "RR......", "........", "........", "........"}},
        RectangleCase{"FarBeyondTheScreen", fw::Ps::Solid, false, {INT_MIN, INT_MIN, INT_MAX, 2},
                      {"GGGGGGGG", "RRRRRRRR", "........", "........", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DrawingTest, BlackPenAndBrushBlackenExactlyTheRectangle) {
  fw::headless::FillScreen(White);
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TBrush(fw::TColor(Black)));
    screen.SelectObject(fw::TPen(fw::TColor(Black)));
    screen.Rectangle(10, 20, 30, 25);
  }
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 10 && x < 30 && y >= 20 && y < 25;
      ASSERT_EQ(fw::headless::ScreenPixel(x, y), inside ? Black : White) << x << "," << y;
    }
  }
}

// Draws one polygon on the screen with a brush and a pen of one colour.
void DrawPolygon(const std::vector<TPoint>& points, fw::ColorRef color = Red) {
  fw::TScreenDC screen;
  screen.SelectObject(fw::TBrush(fw::TColor(color)));
  screen.SelectObject(fw::TPen(fw::TColor(color)));
  screen.Polygon(points.data(), static_cast<int>(points.size()));
}

std::set<std::pair<int, int>> PixelsNotBlack() {
  std::set<std::pair<int, int>> pixels;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (fw::headless::ScreenPixel(x, y) != Black) pixels.insert({x, y});
    }
  }
  return pixels;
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
  EXPECT_EQ(fw::headless::ScreenPixel(32, 22), Black);  // the centre
  EXPECT_EQ(fw::headless::ScreenPixel(32, 8), Red);     // in the top point
  EXPECT_EQ(fw::headless::ScreenPixel(16, 17), Red);    // in the left point
  for (const auto& [x, y] : PixelsNotBlack()) {
    ASSERT_EQ(fw::headless::ScreenPixel(x, y), Red) << "not a flat colour at " << x << "," << y;
  }
}

TEST_F(DrawingTest, PolygonEdgesMeetTheFillWithoutAnotherColour) {
  // A slanted triangle: every pixel it touches is the one colour, with no
  // blend at its edges, and nothing is left open between outline and fill.
  fw::headless::FillScreen(White);
  DrawPolygon({{3, 5}, {60, 11}, {20, 45}}, Blue);
  int blue = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const fw::ColorRef pixel = fw::headless::ScreenPixel(x, y);
      ASSERT_TRUE(pixel == White || pixel == Blue) << x << "," << y;
      blue += pixel == Blue ? 1 : 0;
    }
  }
  // The area is 1089 pixels; the outline adds about half its length of 153.
  EXPECT_GT(blue, 1089);
  EXPECT_LT(blue, 1089 + 153);
  EXPECT_EQ(fw::headless::ScreenPixel(3, 5), Blue);
  EXPECT_EQ(fw::headless::ScreenPixel(60, 11), Blue);
  EXPECT_EQ(fw::headless::ScreenPixel(20, 45), Blue);
}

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

TEST_F(DrawingTest, ZeroAreaPolygonDrawsAtMostItsOutline) {
  DrawPolygon({{4, 4}, {20, 4}, {12, 4}});
  for (const auto& [x, y] : PixelsNotBlack()) {
    EXPECT_EQ(y, 4);
    EXPECT_GE(x, 4);
    EXPECT_LE(x, 20);
  }
}

TEST_F(DrawingTest, PolygonOfFewerThanTwoPointsFails) {
  fw::TScreenDC screen;
  const TPoint one{5, 5};
  EXPECT_FALSE(screen.Polygon(&one, 1));
  EXPECT_FALSE(screen.Polygon(&one, 0));
  EXPECT_TRUE(PixelsNotBlack().empty());
}

TEST_F(DrawingTest, WindowContextDrawsFromTheWindowCornerWithinItsClip) {
  // A window at (20, 10) whose paint rectangle is client (5, 4)-(12, 9).
  const fw::DcHandle dc = fw::headless::detail::OpenWindowDc({20, 10, 60, 40}, {5, 4, 12, 9});
  const fw::GdiHandle brush = fw::backend::CreateSolidBrush(Green);
  const fw::GdiHandle oldBrush = fw::backend::SelectGdiObject(dc, brush);
  const fw::GdiHandle pen = fw::backend::CreatePen(NullPen, 0, 0);
  const fw::GdiHandle oldPen = fw::backend::SelectGdiObject(dc, pen);
  fw::backend::DrawRectangle(dc, -100, -100, 100, 100);
  const std::vector<TPoint> triangle{{-50, -50}, {90, -50}, {-50, 90}};
  fw::backend::DrawPolygon(dc, triangle.data(), 3);
  fw::backend::SelectGdiObject(dc, oldBrush);
  fw::backend::SelectGdiObject(dc, oldPen);
  fw::headless::detail::CloseWindowDc(dc);
  fw::backend::DeleteGdiObject(brush);
  fw::backend::DeleteGdiObject(pen);

  std::set<std::pair<int, int>> expected;
  for (int y = 14; y < 19; ++y) {
    for (int x = 25; x < 32; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(PixelsNotBlack(), expected);
}

}  // namespace
}  // namespace drawtest
