#include "framework/window_rules/paint_bands.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fw::window_rules {
namespace {

std::int64_t Area(const TRect& rect) { return std::int64_t{rect.Width()} * rect.Height(); }

TRect Joined(const TRect& upper, const TRect& lower) {
  return {std::min(upper.left, lower.left), upper.top, std::max(upper.right, lower.right), lower.bottom};
}

// Bands that hold this share of the box or more save too little.
constexpr std::int64_t WorthPercent = 75;

}  // namespace

std::vector<TRect> PaintBands(std::span<const TRect> rects, const TRect& box) {
  std::vector<TRect> bands;
  for (const TRect& rect : rects) {
    if (rect.IsEmpty()) continue;
    if (!bands.empty() && bands.back().top == rect.top && bands.back().bottom == rect.bottom) {
      bands.back().left = std::min(bands.back().left, rect.left);
      bands.back().right = std::max(bands.back().right, rect.right);
    } else {
      bands.push_back(rect);
    }
  }
  if (bands.empty()) return bands;
  // Join the neighbours whose joining adds the least area, until few
  // enough are left and no joining is free.
  while (bands.size() > 1) {
    std::size_t best = 0;
    std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
      const std::int64_t cost = Area(Joined(bands[i], bands[i + 1])) - Area(bands[i]) - Area(bands[i + 1]);
      if (cost < bestCost) {
        bestCost = cost;
        best = i;
      }
    }
    if (bands.size() <= MostPaintBands && bestCost > 0) break;
    bands[best] = Joined(bands[best], bands[best + 1]);
    bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
  std::int64_t covered = 0;
  for (const TRect& band : bands) covered += Area(band);
  if (bands.size() > 1 && covered * 100 >= Area(box) * WorthPercent) return {box};
  return bands;
}

}  // namespace fw::window_rules
