// The leaves in a preview's window: a host's 152 x 112 client area is
// what the saver's window is given for the desktop, and the picture must
// be the full screen's, centred there and drawn at that size.
#include <gtest/gtest.h>

#include "framework/gdi.h"
#include "framework/system.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

constexpr fw::ColorRef Green = fw::Rgb(0, 255, 0);

class PreviewSizeTest : public LeafDrawingTest {
 protected:
  // The window's next frame at its present size, painted; the leaf's
  // outline as projected.
  std::array<fw::TPoint, PointsPerRow> Frame(TestLeafWindow& w) {
    w.AdvanceFrame();
    fw::InvalidateWindowRect(w.GetHandle(), nullptr, false);
    DeliverPaint(w);
    return w.LeafPoints[0];
  }
};

TEST_F(PreviewSizeTest, TheFullScreensLeafIsCentredInThePreview) {
  Settings("0 0", "0", "1");  // one leaf at the centre, facing the viewer, still
  TestLeafWindow& w = BuildOnScreen(1024, 768);
  w.Show(fw::Sw::Show);
  w.SetLeafColor(0, Green);
  const std::array<fw::TPoint, PointsPerRow> full = Frame(w);

  // Laid over a 152 x 112 area as set-up lays it over the desktop.
  fw::SetWindowPosition(w.GetHandle(), nullptr, 0, 0, 152, 112, fw::Swp::NoZOrder | fw::Swp::NoActivate);
  const std::array<fw::TPoint, PointsPerRow> preview = Frame(w);
  ASSERT_EQ(w.BackWidth, 152);
  ASSERT_EQ(w.BackHeight, 112);
  // The same points, moved from the screen's centre to the preview's.
  for (int k = 0; k < w.OutlineCount; ++k) {
    EXPECT_EQ(preview[k].x, full[k].x - (1024 - 152) / 2) << "point " << k;
    EXPECT_EQ(preview[k].y, full[k].y - (768 - 112) / 2) << "point " << k;
  }
  // What the window shows: the leaf over its centre and at every vertex
  // that falls inside it.
  EXPECT_EQ(Pixel(76, 56), Green);
  for (int k = 0; k < w.OutlineCount; ++k) {
    const fw::TPoint v = preview[k];
    if (v.x >= 0 && v.x < 152 && v.y >= 0 && v.y < 112) {
      EXPECT_EQ(Pixel(v.x, v.y), Green) << "vertex " << k;
    }
  }
}

}  // namespace
