// BitBlt between the screen and bitmaps in memory contexts.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include <memory>

#include "framework/backend.h"
#include "framework/gdi.h"
#include "framework/headless/headless.h"
#include "framework/headless/paint_target.h"
#include "tests/framework/gdi/drawing_fixture.h"

namespace drawtest {
namespace {

// A memory context holding a 16 x 12 bitmap, filled with one colour but
// for a red pixel at (1, 1) and a blue one at (14, 10).
class BlitTest : public DrawingTest {
 protected:
  // The base set-up has to run first. The bitmap then stays selected in Memory from here until
  // TearDown, so each test can draw on it or copy from it at once.
  void SetUp() override {
    DrawingTest::SetUp();
    fw::headless::FillScreen(White);
    {
      // Compatible with a screen context, the bitmap holds colours; one made from a new memory
      // context would be monochrome and lose the red and blue markers.
      fw::TScreenDC screen;
      Bitmap = std::make_unique<fw::TBitmap>(screen, 16, 12);
    }
    Memory = std::make_unique<fw::TMemoryDC>();
    Memory->SelectObject(*Bitmap);
  }
  void TearDown() override {
    // The context goes before the bitmap, since deleting a bitmap that is still selected is
    // refused and reported as misuse.
    Memory.reset();
    Bitmap.reset();
    DrawingTest::TearDown();
  }

  // Covers the whole bitmap first and then sets the two markers, which a later fill would paint
  // over.
  void PaintBitmap(fw::ColorRef color) {
    Fill(0, 0, 16, 12, color);
    Fill(1, 1, 2, 2, Red);
    Fill(14, 10, 15, 11, Blue);
    // Drops the last pen and brush that Fill left selected. The bitmap is deselected along with
    // them, so it must be selected again before any copy.
    Memory->RestoreObjects();
    Memory->SelectObject(*Bitmap);
  }
  // Pen and brush share one colour so that outline and inside look alike. Right and bottom are
  // exclusive: Fill(1, 1, 2, 2) paints the single pixel (1, 1).
  void Fill(int left, int top, int right, int bottom, fw::ColorRef color) {
    Memory->SelectObject(fw::TBrush(fw::TColor(color)));
    Memory->SelectObject(fw::TPen(fw::TColor(color)));
    Memory->Rectangle(left, top, right, bottom);
  }

  std::unique_ptr<fw::TBitmap> Bitmap;
  std::unique_ptr<fw::TMemoryDC> Memory;
};

// The markers sit in opposite corners of the copied rectangle, so a shift or a wrong size by one
// pixel shows. Blue at (14, 10) lands at (30 + 13, 20 + 9) = (43, 29).
TEST_F(BlitTest, CopiesExactlyTheRectangle) {
  PaintBitmap(Green);
  {
    fw::TScreenDC screen;
    // Bitmap (1, 1)-(15, 11) to the screen at (30, 20).
    EXPECT_TRUE(screen.BitBlt(30, 20, 14, 10, *Memory, 1, 1));
  }
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      fw::ColorRef expected = White;
      if (x >= 30 && x < 44 && y >= 20 && y < 30) expected = Green;
      if (x == 30 && y == 20) expected = Red;
      if (x == 43 && y == 29) expected = Blue;
      ASSERT_EQ(fw::headless::ScreenPixel(x, y), expected) << x << "," << y;
    }
  }
}

struct EmptyCopy {
  const char* Name;
  int Width;
  int Height;
};

// Tests are listed under their case names.
void PrintTo(const EmptyCopy& c, std::ostream* out) { *out << c.Name; }

class EmptyBlitTest : public BlitTest, public ::testing::WithParamInterface<EmptyCopy> {};

// A width of -16 counts as empty here and does not mirror the picture; the white screen must stay
// untouched everywhere.
TEST_P(EmptyBlitTest, CopiesNothing) {
  PaintBitmap(Green);
  {
    fw::TScreenDC screen;
    screen.BitBlt(0, 0, GetParam().Width, GetParam().Height, *Memory, 0, 0);
  }
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(fw::headless::ScreenPixel(x, y), White) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyBlitTest,
                         ::testing::Values(EmptyCopy{"ZeroWidth", 0, 12}, EmptyCopy{"ZeroHeight", 16, 0},
                                           EmptyCopy{"NegativeWidth", -16, 12}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BlitTest, CopiesOnlyWhatLiesInsideBothImages) {
  PaintBitmap(Green);
  {
    fw::TScreenDC screen;
    // From bitmap (-4, -2): the first 4 columns and 2 rows have no source.
    // To screen (56, 40): the copy runs 4 columns and 2 rows off the screen.
    screen.BitBlt(56, 40, 16, 12, *Memory, -4, -2);
  }
  // Bitmap column 0 lands at 56 + 4 = 60 and row 0 at 40 + 2 = 42, so red from (1, 1) appears at
  // (61, 43). The blue marker would fall at (74, 52), off the screen.
  for (int y = 40; y < 48; ++y) {
    for (int x = 56; x < 64; ++x) {
      const bool copied = x >= 60 && y >= 42;
      ASSERT_EQ(fw::headless::ScreenPixel(x, y), copied ? (x == 61 && y == 43 ? Red : Green) : White)
          << x << "," << y;
    }
  }
}

// PaintBitmap is left out on purpose: the bitmap still has the colour it was created with, which
// differs from black so that forgotten painting cannot pass for a black picture.
TEST_F(BlitTest, UnpaintedBitmapShowsItsMarkerColour) {
  fw::TScreenDC screen;
  screen.BitBlt(0, 0, 16, 12, *Memory, 0, 0);
  EXPECT_EQ(fw::headless::ScreenPixel(0, 0), fw::headless::UnpaintedBitmapColor);
  EXPECT_EQ(fw::headless::ScreenPixel(15, 11), fw::headless::UnpaintedBitmapColor);
  EXPECT_NE(fw::headless::UnpaintedBitmapColor, Black);
}

TEST_F(BlitTest, CopiesFromTheScreenIntoTheBitmap) {
  PaintBitmap(Black);
  fw::headless::FillScreen(Blue);
  {
    fw::TScreenDC screen;
    Memory->BitBlt(2, 3, 4, 5, screen, 50, 40);
  }
  // The copy covers columns 2 to 5 and rows 3 to 7, so (5, 7) is its last pixel and the two black
  // ones lie just past its right and bottom edges.
  EXPECT_EQ(fw::headless::BitmapPixel(Bitmap->GetHandle(), 2, 3), Blue);
  EXPECT_EQ(fw::headless::BitmapPixel(Bitmap->GetHandle(), 5, 7), Blue);
  EXPECT_EQ(fw::headless::BitmapPixel(Bitmap->GetHandle(), 6, 7), Black);
  EXPECT_EQ(fw::headless::BitmapPixel(Bitmap->GetHandle(), 5, 8), Black);
}

TEST_F(BlitTest, OverlappingCopyWithinTheScreenMovesThePicture) {
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TBrush(fw::TColor(Red)));
    screen.SelectObject(fw::TPen(fw::TColor(Red)));
    screen.Rectangle(10, 10, 20, 20);
    // Source and target overlap, shifted by (3, 2). Copying in place from the top left would turn
    // (20, 19) red before it is read for (23, 21), which must stay white.
    screen.BitBlt(13, 12, 20, 20, screen, 10, 10);
  }
  EXPECT_EQ(fw::headless::ScreenPixel(12, 12), Red);  // left behind, outside the copy
  EXPECT_EQ(fw::headless::ScreenPixel(13, 12), Red);
  EXPECT_EQ(fw::headless::ScreenPixel(22, 21), Red);
  EXPECT_EQ(fw::headless::ScreenPixel(23, 21), White);
  EXPECT_EQ(fw::headless::ScreenPixel(22, 22), White);
}

TEST_F(BlitTest, OverlappingCopyUpwardMovesThePicture) {
  {
    fw::TScreenDC screen;
    screen.SelectObject(fw::TBrush(fw::TColor(Red)));
    screen.SelectObject(fw::TPen(fw::TColor(Red)));
    screen.Rectangle(10, 10, 20, 20);
    // Shifted by (-3, -2), the opposite order fails: starting at the bottom right would turn (19,
    // 19) white before it is read for (16, 17).
    screen.BitBlt(7, 8, 20, 20, screen, 10, 10);
  }
  EXPECT_EQ(fw::headless::ScreenPixel(7, 8), Red);
  EXPECT_EQ(fw::headless::ScreenPixel(16, 17), Red);
  EXPECT_EQ(fw::headless::ScreenPixel(17, 17), White);
  EXPECT_EQ(fw::headless::ScreenPixel(16, 18), White);
  EXPECT_EQ(fw::headless::ScreenPixel(19, 19), White);  // inside the copy, from white source
}

TEST_F(BlitTest, WindowContextCopyStaysInsideThePaintRectangle) {
  PaintBitmap(Green);
  // The paint rectangle is relative to the window's corner (8, 4): columns 2 to 5 and rows 3 to 4
  // become screen columns 10 to 13 and rows 7 to 8. Both markers fall outside it, so only green
  // may appear.
  const fw::DcHandle dc = fw::headless::detail::OpenWindowDc({8, 4, 40, 30}, std::array{fw::TRect{2, 3, 6, 5}});
  fw::backend::BlockTransfer(dc, 0, 0, 16, 12, Memory->GetHandle(), 0, 0, fw::Rop::SrcCopy);
  fw::headless::detail::CloseWindowDc(dc);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 10 && x < 14 && y >= 7 && y < 9;
      ASSERT_EQ(fw::headless::ScreenPixel(x, y), inside ? Green : White) << x << "," << y;
    }
  }
}

TEST_F(BlitTest, BitmapCompatibleWithANewMemoryContextIsMonochrome) {
  fw::TMemoryDC fresh;
  fw::TBitmap mono(fresh, 4, 4);
  EXPECT_TRUE(fw::headless::IsMonochromeBitmap(mono.GetHandle()));
  EXPECT_FALSE(fw::headless::IsMonochromeBitmap(Bitmap->GetHandle()));
  fresh.SelectObject(mono);
  // A monochrome bitmap keeps only black or white: the dark red brush comes out black inside, the
  // pale pen white along the border.
  fresh.SelectObject(fw::TBrush(fw::TColor(fw::Rgb(200, 40, 40))));
  fresh.SelectObject(fw::TPen(fw::TColor(fw::Rgb(240, 240, 200))));
  fresh.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(fw::headless::BitmapPixel(mono.GetHandle(), 0, 0), White);
  EXPECT_EQ(fw::headless::BitmapPixel(mono.GetHandle(), 1, 1), Black);
  fresh.RestoreObjects();  // before the bitmap goes
}

}  // namespace
}  // namespace drawtest
