// The application's activation as Windows tells its window of it, for the
// displays that say when the saver gains or loses the keyboard (x11's
// focus, wayland's keyboard and toplevel activation):
//   gained  WM_ACTIVATEAPP (TRUE) when the application was not active,
//           then WM_ACTIVATE (WA_ACTIVE)
//   lost    WM_ACTIVATE (WA_INACTIVE), then WM_ACTIVATEAPP (FALSE) when
//           the application was active
#pragma once

#include <vector>

#include "framework/linux/input_messages.h"

namespace fw::input_messages {

class AppActivation {
 public:
  std::vector<InputMessage> Gained();
  std::vector<InputMessage> Lost();
  bool Active() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace fw::input_messages
