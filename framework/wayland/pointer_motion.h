// Which pointer events are motions of the mouse: the enter that comes
// when a surface maps under a still pointer is none; a later motion to
// another point is, and so is a later enter at another point (the pointer
// crossing onto another output's surface arrives as a leave and an
// enter only). Points are the saver window's client coordinates.
#pragma once

#include "framework/types.h"

namespace fw::wayland {

class PointerMotion {
 public:
  bool Entered(TPoint point);
  bool Moved(TPoint point);
  // Where the pointer was last seen; Known() false before the first enter.
  TPoint Last() const { return last_; }
  bool Known() const { return known_; }

 private:
  bool known_ = false;
  TPoint last_;
};

}  // namespace fw::wayland
