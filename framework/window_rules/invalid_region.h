// A window's invalid region as the backends without Windows keep it: its
// bounding box in client coordinates, with whether any invalidation since
// the last validation asked to erase.
#pragma once

#include "framework/types.h"

namespace fw::window_rules {

struct InvalidRegion {
  bool Invalid = false;
  TRect Box;
  bool EraseRequested = false;

  // InvalidateRect: rect (null: the whole client area) clipped to the
  // client area; false when that adds nothing.
  bool Add(const TRect* rect, const TRect& client, bool erase);
  // BeginPaint: the paint rectangle (the box within the client area as it
  // is now) and the erase flag; the region is validated.
  TRect TakeForPaint(const TRect& client, bool& erase);
  void Clear();
};

}  // namespace fw::window_rules
