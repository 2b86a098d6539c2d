#include "framework/wayland/pointer_motion.h"

namespace fw::wayland {

bool PointerMotion::Entered(TPoint point) {
  const bool motion = known_ && point != last_;
  known_ = true;
  last_ = point;
  return motion;
}

bool PointerMotion::Moved(TPoint point) {
  // A motion without an enter before it still moved the mouse.
  const bool motion = !known_ || point != last_;
  known_ = true;
  last_ = point;
  return motion;
}

}  // namespace fw::wayland
