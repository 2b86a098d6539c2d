// The seat's pointer and keyboard, made and dropped as the seat gains and
// loses them.
#pragma once

#include <memory>

#include "framework/wayland/connection.h"

#include "framework/wayland/keyboard_input.h"
#include "framework/wayland/pointer_input.h"

namespace fw::wayland {

class SeatInput {
 public:
  // Follows the connection's seat from now on.
  // origin: whether a surface is the saver's (the keyboard's focus);
  // point: where a point of one lies in the saver window (the pointer's).
  SeatInput(Connection& connection, SurfaceOrigin origin, SurfacePoint point, Activation& activation,
            MessageSink sink);
  ~SeatInput();
  SeatInput(const SeatInput&) = delete;
  SeatInput& operator=(const SeatInput&) = delete;

  const PointerInput* Pointer() const { return pointer_.get(); }
  // At the end of a batch of events, once the outputs' changes are all
  // applied (PointerInput::Settle).
  void Settle(bool outputsChanged);

 private:
  void Follow(wl_seat* seat, std::uint32_t capabilities);

  Connection& connection_;
  SurfaceOrigin origin_;
  SurfacePoint point_;
  Activation& activation_;
  MessageSink sink_;
  std::unique_ptr<KeyboardInput> keyboard_;
  std::unique_ptr<PointerInput> pointer_;
};

}  // namespace fw::wayland
