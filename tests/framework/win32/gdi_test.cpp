// The drawing classes on the real GDI: selection, putting back, deletion,
// and what rectangle, polygon and block transfer leave in a bitmap.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/gdi.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

using fw::TColor;
using fw::win32::ToHdc;

// Drives the drawing classes, then asks GDI itself, through raw handles and pixels, what came of
// it. The selection tests follow ownership: a pen or brush moved into a context is deleted once
// replaced or put back, while a bitmap is only borrowed. The leak test repeats that cycle with
// nearly all handles taken. The drawing tests share a bitmap that starts out blue, so a pixel
// still blue was left alone; the block transfer's target starts out black for the same reason.
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

// Reads the selection from the device context, not from the wrapper's own record, so a wrapper
// that merely believes it selected something fails the checks.
HGDIOBJ Current(const fw::TDC& dc, UINT kind) { return GetCurrentObject(ToHdc(dc.GetHandle()), kind); }
HGDIOBJ Raw(const fw::TGdiObject& object) { return fw::win32::ToGdiObject(object.GetHandle()); }

TEST(GdiSelectionTest, OwnedPensAndBrushesAreDeletedOnceReplacedAndTheInitialObjectsComeBack) {
  fw::TScreenDC screen;
  fw::TBitmap bitmap(screen, 8, 8);
  // Kept as a raw handle for the check after the inner block, once the context that borrowed the
  // bitmap is gone.
  const HGDIOBJ bitmapHandle = Raw(bitmap);
  HGDIOBJ lastPen = nullptr;
  HGDIOBJ lastBrush = nullptr;
  {
    fw::TMemoryDC dc;
    const HGDIOBJ initialPen = Current(dc, OBJ_PEN);
    const HGDIOBJ initialBrush = Current(dc, OBJ_BRUSH);
    const HGDIOBJ initialBitmap = Current(dc, OBJ_BITMAP);
    dc.SelectObject(bitmap);
    EXPECT_EQ(Current(dc, OBJ_BITMAP), bitmapHandle);

    fw::TPen firstPen{TColor(Red)};
    fw::TBrush firstBrush{TColor(Red)};
    // Read before the move below, which hands the pen over to the context; afterwards only this
    // copy can tell whether the GDI object still exists.
    const HGDIOBJ firstPenHandle = Raw(firstPen);
    const HGDIOBJ firstBrushHandle = Raw(firstBrush);
    dc.SelectObject(std::move(firstPen));
    dc.SelectObject(std::move(firstBrush));
    EXPECT_EQ(Current(dc, OBJ_PEN), firstPenHandle);
    EXPECT_EQ(Current(dc, OBJ_BRUSH), firstBrushHandle);

    fw::TPen secondPen{TColor(Blue)};
    fw::TBrush secondBrush{TColor(Blue)};
    lastPen = Raw(secondPen);
    lastBrush = Raw(secondBrush);
    dc.SelectObject(std::move(secondPen));
    dc.SelectObject(std::move(secondBrush));
    // GetObjectType returns 0 for a handle that no longer names an object, which makes it a test
    // for deletion.
    EXPECT_EQ(GetObjectType(firstPenHandle), 0u) << "the replaced pen is deleted";
    EXPECT_EQ(GetObjectType(firstBrushHandle), 0u) << "the replaced brush is deleted";
    EXPECT_EQ(GetObjectType(lastPen), static_cast<DWORD>(OBJ_PEN));

    dc.RestoreObjects();
    EXPECT_EQ(Current(dc, OBJ_PEN), initialPen);
    EXPECT_EQ(Current(dc, OBJ_BRUSH), initialBrush);
    EXPECT_EQ(Current(dc, OBJ_BITMAP), initialBitmap);
    EXPECT_EQ(GetObjectType(lastPen), 0u);
    EXPECT_EQ(GetObjectType(lastBrush), 0u);

    // Selected again, then left for the destructor to put back.
    dc.SelectObject(bitmap);
    // The pen is a temporary with no name, so its handle is read back from the context on the next
    // line.
    dc.SelectObject(fw::TPen(TColor(Red)));
    lastPen = Current(dc, OBJ_PEN);
  }
  EXPECT_EQ(GetObjectType(lastPen), 0u) << "the memory context's destructor releases its pen";
  EXPECT_EQ(GetObjectType(bitmapHandle), static_cast<DWORD>(OBJ_BITMAP)) << "the bitmap stays its owner's";
}

// Takes every GDI handle the process may still create but a few: with it
// in place, a leak of one object per round makes creation fail within a
// few hundred rounds.
class THandleHog {
 public:
  // Creates pens until GDI refuses, then gives back the newest `leaveFree` of them, so that number
  // of handles remains for the code under test.
  explicit THandleHog(std::size_t leaveFree) {
    while (HGDIOBJ pen = CreatePen(PS_SOLID, 0, 0)) Pens.push_back(pen);
    for (std::size_t i = 0; i < leaveFree && !Pens.empty(); ++i) {
      DeleteObject(Pens.back());
      Pens.pop_back();
    }
  }
  ~THandleHog() {
    for (HGDIOBJ pen : Pens) DeleteObject(pen);
  }
  std::size_t Held() const { return Pens.size(); }

 private:
  std::vector<HGDIOBJ> Pens;
};

TEST(GdiSelectionTest, PaintingOverAndOverLeaksNoObject) {
  constexpr std::size_t FreeHandles = 256;
  constexpr int Rounds = 2000;
  fw::TScreenDC screen;
  fw::TMemoryDC dc;
  THandleHog hog(FreeHandles);
  // Guards the test's meaning: if the hog had gathered few handles, a leak might not run into the
  // quota within the rounds.
  ASSERT_GT(hog.Held(), 1000u) << "the process's handle quota was not reached";
  int completedRounds = 0;
  // With 256 handles free, a leak of one object per round runs dry after some 256 rounds, far
  // short of 2000, and the failed creation ends the loop early.
  for (bool allCreated = true; completedRounds < Rounds && allCreated; ++completedRounds) {
    fw::TBitmap replacement(screen, 4, 4);
    // The colour changes with the round, so a pen or brush left over from an earlier round cannot
    // stand in for a new one.
    fw::TPen pen{TColor(static_cast<COLORREF>(completedRounds))};
    fw::TBrush brush{TColor(static_cast<COLORREF>(completedRounds))};
    allCreated = replacement.IsValid() && pen.IsValid() && brush.IsValid();
    dc.SelectObject(replacement);
    dc.SelectObject(std::move(brush));
    dc.SelectObject(std::move(pen));
    dc.Rectangle(0, 0, 4, 4);
    // Must come before the round ends: `replacement` is destroyed there while `dc` lives on, and
    // GDI does not delete a bitmap that is still selected into a context.
    dc.RestoreObjects();
  }
  EXPECT_EQ(completedRounds, Rounds);
}

TEST(GdiSelectionTest, TheStockNullBrushIsTheSystemsOne) {
  EXPECT_EQ(fw::win32::ToGdiObject(fw::StockNullBrush()), GetStockObject(NULL_BRUSH));
}

// A 64 x 64 screen-compatible bitmap in a memory context, painted blue.
class GdiDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dc.SelectObject(Bitmap);
    Fill(Dc, Blue);
  }
  // The brush fills the inside and the pen draws the border, so both need the colour to leave an
  // even surface.
  static void Fill(fw::TDC& dc, COLORREF color) {
    dc.SelectObject(fw::TBrush(TColor(color)));
    dc.SelectObject(fw::TPen(TColor(color)));
    dc.Rectangle(0, 0, Size, Size);
  }
  static COLORREF Pixel(const fw::TDC& dc, int x, int y) { return GetPixel(ToHdc(dc.GetHandle()), x, y); }

  static constexpr int Size = 64;
  // The order matters: the bitmap is made from the screen context, and destruction runs backwards,
  // so the memory context lets go of the bitmap before the bitmap itself goes.
  fw::TScreenDC Screen;
  fw::TBitmap Bitmap{Screen, Size, Size};
  fw::TMemoryDC Dc;
};

TEST_F(GdiDrawingTest, ARectangleWithPenAndBrushOfOneColourFillsExactlyItsRectangle) {
  Dc.SelectObject(fw::TBrush(TColor(Black)));
  Dc.SelectObject(fw::TPen(TColor(Black)));
  Dc.Rectangle(10, 20, 30, 40);
  struct TProbe {
    int X, Y;
    COLORREF Expected;
  };
  // GDI leaves out the right and bottom edges, so (10, 20, 30, 40) covers x 10 to 29 and y 20 to
  // 39. The black probes are two corners and the middle, the blue ones lie one pixel outside each
  // side.
  for (const TProbe& probe : {TProbe{10, 20, Black}, TProbe{29, 39, Black}, TProbe{20, 30, Black},
                              TProbe{9, 20, Blue}, TProbe{30, 20, Blue}, TProbe{10, 19, Blue}, TProbe{10, 40, Blue}})
    EXPECT_EQ(Pixel(Dc, probe.X, probe.Y), probe.Expected) << "at " << probe.X << ", " << probe.Y;
}

TEST_F(GdiDrawingTest, APolygonIsFilledInTheAlternateModeAndOutlinedInItsPen) {
  // A five-pointed star drawn as one self-crossing outline: its centre is
  // enclosed twice, so the alternate mode leaves it unfilled.
  std::vector<fw::TPoint> star;
  for (int k = 0; k < 5; ++k) {
    // Steps of 144 degrees skip every other vertex, which makes the outline cross itself. As y
    // grows downwards, -90 is the top: k = 0 gives (32, 2), k = 1 gives 54 degrees and (50, 56).
    const double angle = (-90.0 + 144.0 * k) * 3.14159265358979 / 180.0;
    star.push_back({static_cast<std::int32_t>(std::lround(32 + 30 * std::cos(angle))),
                    static_cast<std::int32_t>(std::lround(32 + 30 * std::sin(angle)))});
  }
  Dc.SelectObject(fw::TBrush(TColor(Red)));
  Dc.SelectObject(fw::TPen(TColor(Black)));
  EXPECT_TRUE(Dc.Polygon(star.data(), static_cast<int>(star.size())));
  EXPECT_EQ(Pixel(Dc, 32, 32), Blue) << "the doubly enclosed centre";
  EXPECT_EQ(Pixel(Dc, 32, 12), Red) << "inside the top point";
  EXPECT_EQ(Pixel(Dc, star[0].x, star[0].y), Black) << "the outline passes through the vertex";
  EXPECT_EQ(Pixel(Dc, 2, 2), Blue) << "outside the star";
}

TEST_F(GdiDrawingTest, ABlockTransferCopiesOnlyItsRectangle) {
  fw::TBitmap targetBitmap(Screen, Size, Size);
  fw::TMemoryDC target;
  target.SelectObject(targetBitmap);
  Fill(target, Black);
  // Copies x 8 to 23 and y 8 to 11, so (23, 11) is the last blue pixel, and (24, 8) and (8, 12)
  // are just beyond it.
  EXPECT_TRUE(target.BitBlt(8, 8, 16, 4, Dc, 8, 8));
  EXPECT_EQ(Pixel(target, 8, 8), Blue);
  EXPECT_EQ(Pixel(target, 23, 11), Blue);
  EXPECT_EQ(Pixel(target, 24, 8), Black);
  EXPECT_EQ(Pixel(target, 8, 12), Black);
  EXPECT_EQ(Pixel(target, 7, 8), Black);
  EXPECT_TRUE(target.BitBlt(40, 40, 0, 10, Dc, 40, 40)) << "nothing to copy is no failure";
  EXPECT_EQ(Pixel(target, 40, 40), Black);
}

}  // namespace
