// The headless paint context of a window: it draws from the window's
// corner on the screen image, within the paint rectangle.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/headless/paint_target.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

using fw::TPoint;

TEST_F(DrawingTest, WindowContextDrawsFromTheWindowCornerWithinItsClip) {
  // A window at (20, 10) whose paint rectangle is client (5, 4)-(12, 9).
  const fw::DcHandle dc = fw::headless::detail::OpenWindowDc({20, 10, 60, 40}, std::array{fw::TRect{5, 4, 12, 9}});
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
