/*
 * Gathers invalidations into one bounding box until a paint takes it or Clear validates it.
 */
#include "framework/window_rules/invalid_region.h"

#include <algorithm>

namespace fw::window_rules {

bool InvalidRegion::Add(const TRect* rect, const TRect& client, bool erase) {
  const TRect added = rect ? Intersection(*rect, client) : client;
  if (added.IsEmpty()) return false;
  // (0,0,10,10) and (20,20,30,30) merge into (0,0,30,30), so the gap between them is repainted
  // too.
  Box = Invalid ? TRect{std::min(Box.left, added.left), std::min(Box.top, added.top), std::max(Box.right, added.right),
                        std::max(Box.bottom, added.bottom)}
                : added;
  Invalid = true;
  EraseRequested = EraseRequested || erase;
  return true;
}

TRect InvalidRegion::TakeForPaint(const TRect& client, bool& erase) {
  // The client area may have shrunk since Add, so the box is clipped again.
  const TRect paint = Invalid ? Intersection(Box, client) : TRect{};
  erase = EraseRequested;
  Clear();
  return paint;
}

void InvalidRegion::Clear() {
  Invalid = false;
  Box = {};
  EraseRequested = false;
}

}  // namespace fw::window_rules
