// The leaf window's double-buffered drawing on the headless screen: the
// off-screen bitmap, the paint hook, and the window class.
#include <gtest/gtest.h>

#include <ostream>

#include "framework/gdi.h"
#include "framework/system.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

constexpr fw::ColorRef Red = fw::Rgb(255, 0, 0);
constexpr fw::ColorRef Green = fw::Rgb(0, 255, 0);
constexpr fw::ColorRef Marker = fw::Rgb(0x12, 0x34, 0x56);  // what no paint draws

class LeafDrawingTest : public LeafTest {
 protected:
  // The window on the screen, shown, with its first picture painted.
  TestLeafWindow& ShowPainted(int width = 1024, int height = 768) {
    TestLeafWindow& w = BuildOnScreen(width, height);
    w.Show(fw::Sw::Show);
    w.AdvanceFrame();
    DeliverPaint(w);
    return w;
  }
  static void DeliverPaint(TestLeafWindow& w) {
    fw::TMessage paint{w.GetHandle(), fw::Wm::Paint};
    w.ReceiveMessage(paint);
  }
  static void DeliverSize(TestLeafWindow& w, int width, int height) {
    fw::TMessage size{w.GetHandle(), fw::Wm::Size, fw::SizeType::Restored, fw::MakeLParam(width, height)};
    w.ReceiveMessage(size);
  }
};

struct BackSizeCase {
  int ClientWidth, ClientHeight;
  int BackWidth, BackHeight;
};
void PrintTo(const BackSizeCase& c, std::ostream* os) { *os << c.ClientWidth << "x" << c.ClientHeight; }

class BackBitmapSizeTest : public LeafDrawingTest, public ::testing::WithParamInterface<BackSizeCase> {};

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

TEST_F(LeafDrawingTest, ASizeMessageOfTheSameSizeKeepsTheBitmapAndRepaintsEverything) {
  TestLeafWindow& w = ShowPainted();
  const fw::TBitmap* bitmap = w.BackBitmap.get();
  const fw::GdiHandle handle = bitmap->GetHandle();
  fw::headless::ClearLogs();
  DeliverSize(w, 1024, 768);
  EXPECT_EQ(w.BackBitmap.get(), bitmap);
  EXPECT_EQ(w.BackBitmap->GetHandle(), handle);
  ASSERT_EQ(fw::headless::Invalidations().size(), 1u);
  EXPECT_TRUE(fw::headless::Invalidations()[0].WholeClient);
  EXPECT_FALSE(fw::headless::Invalidations()[0].Erase);
  // The frame window's own size handling ran too, and passed it on.
  ASSERT_EQ(fw::headless::DefaultProcessed().size(), 1u);
  EXPECT_EQ(fw::headless::DefaultProcessed()[0].Message, fw::Wm::Size);
}

TEST_F(LeafDrawingTest, ANewSizeReplacesTheBitmapAndFreesTheOldOne) {
  TestLeafWindow& w = ShowPainted();
  const int objects = fw::headless::LiveGdiObjects();
  DeliverSize(w, 801, 600);
  EXPECT_EQ(w.BackBitmap->Width(), 802);
  EXPECT_EQ(w.BackBitmap->Height(), 600);
  // The old bitmap and the last paint's pen and brush are gone, the new
  // bitmap is there.
  EXPECT_EQ(fw::headless::LiveGdiObjects(), objects - 2);
  EXPECT_TRUE(fw::headless::GdiErrors().empty());
  DeliverPaint(w);
  EXPECT_EQ(fw::headless::LiveGdiObjects(), objects);
}

TEST_F(LeafDrawingTest, WhereTwoLeavesOverlapTheHigherSlotShows) {
  Settings("0 0", "0", "2");  // both stay at the centre, facing the viewer
  TestLeafWindow& w = BuildOnScreen();
  w.Show(fw::Sw::Show);
  for (const auto& [lower, higher] : {std::pair{Red, Green}, std::pair{Green, Red}}) {
    w.SetLeafColor(0, lower);
    w.SetLeafColor(1, higher);
    w.AdvanceFrame();
    fw::InvalidateWindowRect(w.GetHandle(), nullptr, false);
    DeliverPaint(w);
    EXPECT_EQ(fw::headless::ScreenPixel(512, 400), higher);
    EXPECT_EQ(fw::headless::ScreenPixel(600, 330), higher);
    EXPECT_EQ(fw::headless::ScreenPixel(5, 5), fw::Rgb(0, 0, 0));
  }
}

TEST_F(LeafDrawingTest, APaintChangesNothingOutsideItsRectangle) {
  Settings("0 0", "0", "1");
  TestLeafWindow& w = ShowPainted();
  w.SetLeafColor(0, Green);
  fw::headless::FillScreen(Marker);
  const fw::TRect r{500, 380, 560, 440};  // over the leaf's middle
  fw::InvalidateWindowRect(w.GetHandle(), &r, false);
  DeliverPaint(w);
  int leafPixels = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const fw::ColorRef pixel = fw::headless::ScreenPixel(x, y);
      const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      if (!inside) {
        ASSERT_EQ(pixel, Marker) << x << ", " << y;
      } else {
        ASSERT_TRUE(pixel == Green || pixel == fw::Rgb(0, 0, 0)) << x << ", " << y;
        leafPixels += pixel == Green;
      }
    }
  }
  EXPECT_GT(leafPixels, 0);
  EXPECT_LT(leafPixels, r.Width() * r.Height());
}

class EmptyPaintRectTest : public LeafDrawingTest, public ::testing::WithParamInterface<fw::TRect> {};

TEST_P(EmptyPaintRectTest, CopiesNothing) {
  TestLeafWindow& w = ShowPainted();
  fw::headless::FillScreen(Marker);
  fw::TRect ignored;
  bool erase = false;
  {
    fw::TPaintDC dc(w.GetHandle(), ignored, erase);
    w.Paint(dc, false, GetParam());
  }
  for (int y = 0; y < 768; y += 3) {
    for (int x = 0; x < 1024; x += 3) ASSERT_EQ(fw::headless::ScreenPixel(x, y), Marker) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Rects, EmptyPaintRectTest,
                         ::testing::Values(fw::TRect{100, 100, 100, 400}, fw::TRect{100, 100, 400, 100}));

TEST_F(LeafDrawingTest, TheClassNeverErasesAndOtherMessagesReachTheSaverWindow) {
  TestLeafWindow& w = ShowPainted();
  const fw::TWindowClass* windowClass = fw::headless::RegisteredClass("OWLScreenSaverClass");
  ASSERT_NE(windowClass, nullptr);
  EXPECT_EQ(windowClass->Background, fw::StockNullBrush());
  EXPECT_EQ(windowClass->Style, fw::Cs::DblClks | fw::Cs::SaveBits);

  fw::headless::ClearLogs();
  fw::TMessage key{w.GetHandle(), fw::Wm::KeyDown, fw::Vk::Space};
  w.ReceiveMessage(key);
  ASSERT_EQ(fw::headless::PostedMessages().size(), 1u);
  EXPECT_EQ(fw::headless::PostedMessages()[0].Message, fw::Wm::Close);
}

}  // namespace
