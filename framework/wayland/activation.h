// Whether the saver is the active application, from what the compositor
// says over a batch of events, as WM_ACTIVATEAPP and WM_ACTIVATE:
// - it becomes active when the keyboard enters one of its surfaces or one
//   of its toplevels is activated;
// - it loses activation when the keyboard leaves and no enter to another
//   of its surfaces follows in the same batch, when one of its toplevels
//   was activated and none is after the batch, when a layer surface
//   closes while its output is still there, or when another program's
//   surface took the pointer (a locker shown over the saver).
// A saver never activated (a compositor without a seat) has lost nothing.
#pragma once

#include <functional>
#include <set>

#include "framework/linux/activation_messages.h"

namespace fw::wayland {

class Activation {
 public:
  using Sink = std::function<void(const input_messages::InputMessage&)>;
  explicit Activation(Sink sink) : sink_(std::move(sink)) {}

  void KeyboardEntered() { keyboard_ = true; }
  void KeyboardLeft() { keyboard_ = false; }
  void ToplevelActivated(const void* surface, bool activated);
  // A toplevel that is gone holds no activation.
  void ToplevelGone(const void* surface) { activatedToplevels_.erase(surface); }
  // A closed layer surface whose output stays.
  void SurfaceClosed() { takenAway_ = true; }
  // The pointer left the saver's surfaces for a surface of another program.
  void PointerTaken() { takenAway_ = true; }

  // At the end of a batch: posts what changed.
  void Settle();
  bool Active() const { return app_.Active(); }

 private:
  void Post(const std::vector<input_messages::InputMessage>& messages);

  Sink sink_;
  bool keyboard_ = false;
  bool keyboardBefore_ = false;
  bool toplevelBefore_ = false;
  bool takenAway_ = false;  // a surface closed or the pointer taken, this batch
  input_messages::AppActivation app_;
  std::set<const void*> activatedToplevels_;
};

}  // namespace fw::wayland
