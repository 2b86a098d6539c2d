#include "framework/wayland/activation.h"

#include "framework/constants.h"

namespace fw::wayland {

void Activation::ToplevelActivated(const void* surface, bool activated) {
  if (activated) {
    activatedToplevels_.insert(surface);
  } else {
    activatedToplevels_.erase(surface);
  }
}

void Activation::Settle() {
  const bool toplevel = !activatedToplevels_.empty();
  const bool lost = (keyboardBefore_ && !keyboard_) || (toplevelBefore_ && !toplevel) || closed_;
  closed_ = false;
  keyboardBefore_ = keyboard_;
  toplevelBefore_ = toplevel;
  if (lost) {
    Lose();
  } else if ((keyboard_ || toplevel) && !active_) {
    Gain();
  }
}

void Activation::Gain() {
  active_ = true;
  sink_({Wm::ActivateApp, 1, 0});
  sink_({Wm::Activate, Wa::Active, 0});
}

void Activation::Lose() {
  active_ = false;
  sink_({Wm::Activate, Wa::Inactive, 0});
  sink_({Wm::ActivateApp, 0, 0});
}

}  // namespace fw::wayland
