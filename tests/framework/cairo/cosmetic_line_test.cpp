// The one-pixel line walk's clipping: a line cut by a clip rectangle lights
// inside it exactly the pixels the uncut line lights there, whatever the
// line's length, direction or how far outside it starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/cairo/cosmetic_line.h"

namespace {

using fw::cairo_gdi::DrawCosmeticLine;
using fw::cairo_gdi::LinePixels;

constexpr int Size = 48;
constexpr fw::TRect Clip{17, 19, 29, 26};

struct Image {
  std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(Size * Size, 0);
  LinePixels Within(const fw::TRect& clip) {
    return {reinterpret_cast<unsigned char*>(Pixels.data()), Size * 4, clip, 1};
  }
  bool Lit(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Size + x)] != 0; }
};

bool InClip(int x, int y) { return x >= Clip.left && x < Clip.right && y >= Clip.top && y < Clip.bottom; }

// Lines with both ends anywhere on the image, around the clip.
TEST(CosmeticLineTest, ClippingKeepsThePixelsInside) {
  for (int x0 = 0; x0 < Size; x0 += 4) {
    for (int y0 = 1; y0 < Size; y0 += 5) {
      for (int x1 = 2; x1 < Size; x1 += 5) {
        for (int y1 = 0; y1 < Size; y1 += 4) {
          Image whole;
          Image cut;
          DrawCosmeticLine(whole.Within({0, 0, Size, Size}), x0, y0, x1, y1);
          DrawCosmeticLine(cut.Within(Clip), x0, y0, x1, y1);
          for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
              if (whole.Lit(x, y) && !InClip(x, y)) whole.Pixels[static_cast<std::size_t>(y * Size + x)] = 0;
            }
          }
          ASSERT_EQ(cut.Pixels, whole.Pixels) << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
        }
      }
    }
  }
}

// The same line lengthened far beyond both ends, so that its slope stays
// exact: the pixels near its middle do not move.
TEST(CosmeticLineTest, AFarLineLightsWhatItsNearPartDoes) {
  const struct {
    std::int64_t dx, dy;
  } slopes[] = {{7, 3}, {3, 7}, {-5, 2}, {2, -9}, {10, 3}, {-4, -4}, {1, 0}, {0, -1}, {6, 5}, {-2, 1}};
  for (const auto& slope : slopes) {
    for (const std::int64_t stretch : {std::int64_t{1} << 20, std::int64_t{1} << 28, std::int64_t{1} << 31}) {
      // From (20, 22) - stretch * slope to (20, 22) + stretch * slope and
      // back from the middle: both light (20, 22) onwards alike.
      Image near;
      Image far;
      DrawCosmeticLine(near.Within(Clip), 20, 22, 20 + 16 * slope.dx, 22 + 16 * slope.dy);
      DrawCosmeticLine(near.Within(Clip), 20, 22, 20 - 16 * slope.dx, 22 - 16 * slope.dy);
      DrawCosmeticLine(far.Within(Clip), 20 - stretch * slope.dx, 22 - stretch * slope.dy, 20 + stretch * slope.dx,
                       22 + stretch * slope.dy);
      EXPECT_EQ(far.Pixels, near.Pixels) << slope.dx << "," << slope.dy << " stretched " << stretch;
    }
  }
}

}  // namespace
