#include "framework/wayland/activation.h"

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
  const bool lost = (keyboardBefore_ && !keyboard_) || (toplevelBefore_ && !toplevel) || takenAway_;
  takenAway_ = false;
  keyboardBefore_ = keyboard_;
  toplevelBefore_ = toplevel;
  if (lost) {
    Post(app_.Lost());
  } else if ((keyboard_ || toplevel) && !app_.Active()) {
    Post(app_.Gained());
  }
}

void Activation::Post(const std::vector<input_messages::InputMessage>& messages) {
  for (const auto& message : messages) sink_(message);
}

}  // namespace fw::wayland
