#include "framework/cairo/cosmetic_line.h"

#include <algorithm>
#include <cstring>

namespace fw::cairo_gdi {
namespace {

using Wide = __int128;  // products of two coordinate differences need more than 64 bits

std::int64_t FloorDiv(Wide a, Wide b) {  // b > 0
  const Wide q = a / b;
  return static_cast<std::int64_t>(q * b > a ? q - 1 : q);
}

std::int64_t CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }

// A line walked along its major axis u, step i = 0 .. Steps - 1 at
// u = U0 + UStep * i, minor v = V0 + VStep * k(i) with
// k(i) = floor((2 * Rise * i + Bias) / (2 * Steps)).
struct Walk {
  std::int64_t U0, V0, UStep, VStep, Steps, Rise, Bias;

  // The first and last steps (inclusive) whose u lies in [low, high).
  void StepsWithin(std::int64_t low, std::int64_t high, std::int64_t& first, std::int64_t& last) const {
    if (UStep > 0) {
      first = std::max<std::int64_t>(first, low - U0);
      last = std::min<std::int64_t>(last, high - 1 - U0);
    } else {
      first = std::max<std::int64_t>(first, U0 - (high - 1));
      last = std::min<std::int64_t>(last, U0 - low);
    }
  }

  // The first and last steps whose v lies in [low, high): k(i) is never
  // decreasing, so they are where k first reaches and last stays within
  // the bounds of k that v allows.
  void MinorWithin(std::int64_t low, std::int64_t high, std::int64_t& first, std::int64_t& last) const {
    const std::int64_t kLow = VStep > 0 ? low - V0 : V0 - (high - 1);
    const std::int64_t kHigh = VStep > 0 ? high - 1 - V0 : V0 - low;
    if (Rise == 0) {
      if (kLow > 0 || kHigh < 0) last = first - 1;
      return;
    }
    // k(i) >= K  <=>  i >= ceil((2 * Steps * K - Bias) / (2 * Rise))
    // k(i) <= K  <=>  i <  ceil((2 * Steps * (K + 1) - Bias) / (2 * Rise))
    const Wide twoSteps = Wide{2} * Steps;
    const Wide twoRise = Wide{2} * Rise;
    first = std::max<std::int64_t>(first, CeilDiv(twoSteps * kLow - Bias, twoRise));
    last = std::min<std::int64_t>(last, CeilDiv(twoSteps * (Wide{kHigh} + 1) - Bias, twoRise) - 1);
  }
};

}  // namespace

void DrawCosmeticLine(const LinePixels& pixels, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                      std::int64_t y1) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  if ((dx == 0 && dy == 0) || pixels.Clip.IsEmpty()) return;
  const bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t du = alongX ? dx : dy;
  const std::int64_t dv = alongX ? dy : dx;
  Walk walk{alongX ? x0 : y0, alongX ? y0 : x0, du > 0 ? 1 : -1, dv < 0 ? -1 : 1, du < 0 ? -du : du,
            dv < 0 ? -dv : dv, 0};
  // Rounding to nearest with a tie towards the smaller coordinate: when v
  // grows that is rounding half down, when it shrinks half up.
  walk.Bias = walk.VStep > 0 ? walk.Steps - 1 : walk.Steps;

  const TRect& clip = pixels.Clip;
  std::int64_t first = 0;
  std::int64_t last = walk.Steps - 1;
  walk.StepsWithin(alongX ? clip.left : clip.top, alongX ? clip.right : clip.bottom, first, last);
  if (first > last) return;
  walk.MinorWithin(alongX ? clip.top : clip.left, alongX ? clip.bottom : clip.right, first, last);
  if (first > last) return;

  // Enter the walk at its first step inside, then step as Bresenham does.
  const Wide twoSteps = Wide{2} * walk.Steps;
  const Wide start = Wide{2} * walk.Rise * first + walk.Bias;
  std::int64_t k = FloorDiv(start, twoSteps);
  std::int64_t error = static_cast<std::int64_t>(start - Wide{k} * twoSteps);  // 0 <= error < 2 * Steps
  const std::int64_t twoRise = 2 * walk.Rise;
  const std::int64_t limit = 2 * walk.Steps;
  std::int64_t u = walk.U0 + walk.UStep * first;
  std::int64_t v = walk.V0 + walk.VStep * k;
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t x = alongX ? u : v;
    const std::int64_t y = alongX ? v : u;
    std::memcpy(pixels.Data + y * pixels.Stride + x * 4, &pixels.Pixel, 4);
    u += walk.UStep;
    error += twoRise;
    if (error >= limit) {
      error -= limit;
      v += walk.VStep;
    }
  }
}

}  // namespace fw::cairo_gdi
