#include "framework/window_rules/paint_bands.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
  // enough are left and no joining is free. costs[i] is what joining
  // bands i and i + 1 adds; a joining changes only its neighbours' costs.
  const auto joinCost = [&bands](std::size_t i) {
    return Area(Joined(bands[i], bands[i + 1])) - Area(bands[i]) - Area(bands[i + 1]);
  };
  std::vector<std::int64_t> costs(bands.size() - 1);
  for (std::size_t i = 0; i < costs.size(); ++i) costs[i] = joinCost(i);
  while (!costs.empty()) {
    const auto cheapest = std::min_element(costs.begin(), costs.end());
    if (bands.size() <= MostPaintBands && *cheapest > 0) break;
    const auto best = static_cast<std::size_t>(cheapest - costs.begin());
    bands[best] = Joined(bands[best], bands[best + 1]);
    bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(best));
    if (best < costs.size()) costs[best] = joinCost(best);
    if (best > 0) costs[best - 1] = joinCost(best - 1);
  }
  std::int64_t covered = 0;
  for (const TRect& band : bands) covered += Area(band);
  if (bands.size() > 1 && covered * 100 >= Area(box) * WorthPercent) return {box};
  return bands;
}

}  // namespace fw::window_rules
