// What a paint sends of its invalid region: a few disjoint rectangles
// that cover it. A region of many small rectangles costs more to send
// rectangle by rectangle than its area saves, and its bounding box sends
// much that did not change; horizontal bands are the measured middle.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "framework/types.h"

namespace fw::window_rules {

inline constexpr std::size_t MostPaintBands = 10;

// rects: a region's rectangles, y-x banded (each band's rectangles share
// their top and bottom, bands top to bottom, as GDI, X and pixman keep
// them); box: their bounding box. At most MostPaintBands bands, each the
// width of what it holds, top to bottom; the box alone when the bands
// would not be clearly smaller; none for an empty region.
std::vector<TRect> PaintBands(std::span<const TRect> rects, const TRect& box);

}  // namespace fw::window_rules
