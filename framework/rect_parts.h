// What of one rectangle lies outside another, as at most four bands:
// above and below inner across outer's width, left and right of it at its
// height. The black covers around a saver's window on several monitors
// are these bands, on Windows and on X11.
#pragma once

#include <vector>

#include "framework/types.h"

namespace fw {

inline std::vector<TRect> PartsOutside(const TRect& outer, const TRect& inner) {
  const TRect middle = Intersection(outer, inner);
  if (middle.IsEmpty()) return outer.IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{outer};
  const TRect bands[] = {
      {outer.left, outer.top, outer.right, middle.top},
      {outer.left, middle.bottom, outer.right, outer.bottom},
      {outer.left, middle.top, middle.left, middle.bottom},
      {middle.right, middle.top, outer.right, middle.bottom},
  };
  std::vector<TRect> parts;
  for (const TRect& band : bands) {
    if (!band.IsEmpty()) parts.push_back(band);
  }
  return parts;
}

}  // namespace fw
