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
  SeatInput(Connection& connection, SurfaceOrigin origin, Activation& activation, MessageSink sink);
  ~SeatInput();
  SeatInput(const SeatInput&) = delete;
  SeatInput& operator=(const SeatInput&) = delete;

  const PointerInput* Pointer() const { return pointer_.get(); }

 private:
  void Follow(wl_seat* seat, std::uint32_t capabilities);

  Connection& connection_;
  SurfaceOrigin origin_;
  Activation& activation_;
  MessageSink sink_;
  std::unique_ptr<KeyboardInput> keyboard_;
  std::unique_ptr<PointerInput> pointer_;
};

}  // namespace fw::wayland
