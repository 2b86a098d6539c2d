// The leaf window's double-buffered drawing, read back from the screen:
// the off-screen bitmap's size and what the paint hook shows.
#include <gtest/gtest.h>

#include <random>

#include <ostream>
#include <utility>
#include <vector>

#include "framework/gdi.h"
#include "framework/system.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

// Paints the leaf window and reads the result back from the screen, pixel by pixel. Settings are
// stored first, since the window takes them when it is built; AdvanceFrame then works out the
// leaves' points and a delivered paint message draws them and copies the requested rectangle.
// Flooding the window with Marker before a paint separates copied pixels from untouched ones.
constexpr fw::ColorRef Red = fw::Rgb(255, 0, 0);
constexpr fw::ColorRef Green = fw::Rgb(0, 255, 0);
constexpr fw::ColorRef Marker = fw::Rgb(0x12, 0x34, 0x56);  // what no paint draws

struct BackSizeCase {
  int ClientWidth, ClientHeight;
  int BackWidth, BackHeight;
};
void PrintTo(const BackSizeCase& c, std::ostream* os) { *os << c.ClientWidth << "x" << c.ClientHeight; }

class BackBitmapSizeTest : public LeafDrawingTest, public ::testing::WithParamInterface<BackSizeCase> {};

// Only the width is rounded: 1023 becomes 1024 and 333 becomes 334, while the odd height 201
// stays. The bitmap object has to agree with the recorded size.
TEST_P(BackBitmapSizeTest, IsTheClientSizeWithTheWidthRoundedUpToEven) {
  const BackSizeCase& c = GetParam();
  TestLeafWindow& w = BuildOnScreen(c.ClientWidth, c.ClientHeight);
  EXPECT_EQ(w.BackWidth, c.BackWidth);
  EXPECT_EQ(w.BackHeight, c.BackHeight);
  ASSERT_NE(w.BackBitmap, nullptr);
  EXPECT_EQ(w.BackBitmap->Width(), c.BackWidth);
  EXPECT_EQ(w.BackBitmap->Height(), c.BackHeight);
}

INSTANTIATE_TEST_SUITE_P(Clients, BackBitmapSizeTest,
                         ::testing::Values(BackSizeCase{1024, 768, 1024, 768}, BackSizeCase{1023, 768, 1024, 768},
                                           BackSizeCase{333, 201, 334, 201}));

TEST_F(LeafDrawingTest, WhereTwoLeavesOverlapTheHigherSlotShows) {
  Settings("0 0", "0", "2");  // both stay at the centre, facing the viewer
  TestLeafWindow& w = BuildOnScreen();
  w.Show(fw::Sw::Show);
  // Both colour orders run, so a colour that won for some reason other than its slot would fail
  // one of them. The two depths are equal and the sort leaves them in place.
  for (const auto& [lower, higher] : {std::pair{Red, Green}, std::pair{Green, Red}}) {
    w.SetLeafColor(0, lower);
    w.SetLeafColor(1, higher);
    w.AdvanceFrame();
    // A null rectangle marks the whole client area, so the paint also reaches the background
    // corner at (5, 5).
    fw::InvalidateWindowRect(w.GetHandle(), nullptr, false);
    DeliverPaint(w);
    EXPECT_EQ(Pixel(512, 400), higher);
    EXPECT_EQ(Pixel(600, 330), higher);
    EXPECT_EQ(Pixel(5, 5), fw::Rgb(0, 0, 0));
  }
}

TEST_F(LeafDrawingTest, APaintChangesNothingOutsideItsRectangle) {
  Settings("0 0", "0", "1");
  TestLeafWindow& w = ShowPainted();
  // No frame follows this change, so the green seen below shows that the paint itself draws with
  // the current colour.
  w.SetLeafColor(0, Green);
  testbed::FillWindow(w.GetHandle(), Marker);
  const fw::TRect r{500, 380, 560, 440};  // over the leaf's middle
  fw::InvalidateWindowRect(w.GetHandle(), &r, false);
  DeliverPaint(w);
  const std::vector<fw::ColorRef> pixels = testbed::WindowPixels(w.GetHandle(), 1024, 768);
  int leafPixels = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const fw::ColorRef pixel = pixels[static_cast<std::size_t>(y * 1024 + x)];
      // Right and bottom are exclusive, so the rectangle holds 60 * 60 = 3600 pixels.
      const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      if (!inside) {
        ASSERT_EQ(pixel, Marker) << x << ", " << y;
      } else {
        // Black counts as painted background; a Marker pixel here would mean that part of the
        // rectangle was not copied.
        ASSERT_TRUE(pixel == Green || pixel == fw::Rgb(0, 0, 0)) << x << ", " << y;
        leafPixels += pixel == Green;
      }
    }
  }
  EXPECT_GT(leafPixels, 0);
  // A notch of the outline, with its tip near (552, 409), opens into the right side of the
  // rectangle, so some of the 3600 pixels stay black.
  EXPECT_LT(leafPixels, r.Width() * r.Height());
}

// Each frame's paint changes only what its invalid region holds: fifty
// leaves moving and spinning, spread over the screen (they start near its
// centre), for twenty frames, and after every paint the screen is what a
// paint of the whole window shows of that frame.
TEST_F(LeafDrawingTest, EveryFramesPaintLeavesTheWholePictureOfThatFrame) {
  Settings("3 2", "30", "50");
  std::mt19937 engine(7);
  for (int draw = 0; draw < 20000; ++draw) Random.Queue({static_cast<std::int32_t>(engine() >> 1)});
  TestLeafWindow& w = ShowPainted();
  w.Speed = w.TargetSpeed;  // at full speed from the start: no clock needed
  for (int frame = 1; frame <= 150; ++frame) {
    w.AdvanceFrame();
    DeliverPaint(w);
  }
  for (int frame = 1; frame <= 20; ++frame) {
    w.AdvanceFrame();
    DeliverPaint(w);
    const std::vector<fw::ColorRef> painted = testbed::WindowPixels(w.GetHandle(), 1024, 768);
    fw::InvalidateWindowRect(w.GetHandle(), nullptr, false);
    DeliverPaint(w);
    const std::vector<fw::ColorRef> whole = testbed::WindowPixels(w.GetHandle(), 1024, 768);
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (painted[i] == whole[i]) continue;
      if (differing++ == 0) first = i;
    }
    ASSERT_EQ(differing, 0u) << "frame " << frame << ", first at " << first % 1024 << ", " << first / 1024;
  }
}

// The outline is drawn with a pen of the leaf's own colour: the fill alone
// leaves out the pixels of the right and lower edges, the pen covers every
// vertex. The leaf faces the viewer at the centre.
TEST_F(LeafDrawingTest, TheOutlineIsDrawnInTheLeafsOwnColour) {
  Settings("0 0", "0", "1");
  TestLeafWindow& w = BuildOnScreen();
  w.Show(fw::Sw::Show);
  w.SetLeafColor(0, Green);
  w.AdvanceFrame();
  fw::InvalidateWindowRect(w.GetHandle(), nullptr, false);
  DeliverPaint(w);
  int rightmost = 0;
  for (int k = 0; k < w.OutlineCount; ++k) {
    const fw::TPoint v = w.LeafPoints[0][k];
    EXPECT_EQ(Pixel(v.x, v.y), Green) << "vertex " << k << " at " << v.x << ", " << v.y;
    if (w.LeafPoints[0][k].x > w.LeafPoints[0][rightmost].x) rightmost = k;
  }
  const fw::TPoint right = w.LeafPoints[0][rightmost];
  // The pen must not spread past the vertex: the next pixel to the right is background again.
  EXPECT_EQ(Pixel(right.x + 1, right.y), fw::Rgb(0, 0, 0)) << "right of the rightmost vertex";
}

class EmptyPaintRectTest : public LeafDrawingTest, public ::testing::WithParamInterface<fw::TRect> {};

// A rectangle without width or without height must leave the window untouched. Paint is called
// directly, because the rectangle under test has to replace the one the paint DC reports.
TEST_P(EmptyPaintRectTest, CopiesNothing) {
  TestLeafWindow& w = ShowPainted();
  testbed::FillWindow(w.GetHandle(), Marker);
  fw::TRect ignored;
  bool erase = false;
  {
    // The block ends the DC's life before the pixels are read.
    fw::TPaintDC dc(w.GetHandle(), ignored, erase);
    w.Paint(dc, false, GetParam());
  }
  const std::vector<fw::ColorRef> pixels = testbed::WindowPixels(w.GetHandle(), 1024, 768);
  for (std::size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(pixels[i], Marker) << i % 1024 << ", " << i / 1024;
}

INSTANTIATE_TEST_SUITE_P(Rects, EmptyPaintRectTest,
                         ::testing::Values(fw::TRect{100, 100, 100, 400}, fw::TRect{100, 100, 400, 100}));

}  // namespace
