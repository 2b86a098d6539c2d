// A window's invalid region as the backends without Windows keep it: a
// region of y-banded rectangles in client coordinates (pixman's, as GDI
// and X keep theirs), with whether any invalidation since the last
// validation asked to erase. The rectangles invalidated since the last
// paint are kept as they came and joined to the region in one pass when
// it is taken: a frame's hundred leaf boxes, each joined on its own, cost
// more than the frame's whole paint bookkeeping.
#pragma once

#include <pixman.h>

#include <vector>

#include "framework/types.h"

namespace fw::window_rules {

// What BeginPaint takes of the region: the paint rectangle (the region's
// bounding box) and the paint context's clip, a few disjoint rectangles
// within it that cover the region (paint_bands.h).
struct PaintArea {
  TRect Box;
  std::vector<TRect> Clip;
};

class InvalidRegion {
 public:
  InvalidRegion();
  ~InvalidRegion();
  InvalidRegion(const InvalidRegion&) = delete;
  InvalidRegion& operator=(const InvalidRegion&) = delete;

  bool Invalid() const { return !added_.empty() || pixman_region32_not_empty(&region_); }
  TRect Box() const;
  bool EraseRequested() const { return erase_; }

  // InvalidateRect: rect (null: the whole client area) clipped to the
  // client area; false when that adds nothing.
  bool Add(const TRect* rect, const TRect& client, bool erase);
  // BeginPaint: the region within the client area as it is now, and the
  // erase flag; the region is validated.
  PaintArea TakeForPaint(const TRect& client, bool& erase);
  void Clear();

 private:
  // Joins the rectangles added since to the region.
  void Fold();

  pixman_region32_t region_;
  std::vector<pixman_box32_t> added_;
  bool erase_ = false;
};

}  // namespace fw::window_rules
