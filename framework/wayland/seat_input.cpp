/*
 * Makes the keyboard and pointer handlers when the connection's seat reports the capability and
 * drops them when it is withdrawn, both feeding one activation and one message sink.
 */
#include "framework/wayland/seat_input.h"

namespace fw::wayland {

SeatInput::SeatInput(Connection& connection, SurfaceOrigin origin, SurfacePoint point, Activation& activation,
                     MessageSink sink)
    : connection_(connection), origin_(std::move(origin)), point_(std::move(point)), activation_(activation), sink_(std::move(sink)) {
  connection_.SeatCapabilitiesChanged = [this](wl_seat* seat, std::uint32_t capabilities) {
    Follow(seat, capabilities);
  };
  // A seat bound earlier has already told its capabilities; without this call its devices would go
  // unnoticed until the next change.
  if (connection_.Bound().Seat) Follow(connection_.Bound().Seat, connection_.Bound().SeatCapabilities);
}

SeatInput::~SeatInput() {
  // The handler holds this object's address, so it is cleared first. The pointer goes before the
  // keyboard, which its held-keys callback reads.
  connection_.SeatCapabilitiesChanged = nullptr;
  pointer_.reset();
  keyboard_.reset();
}

void SeatInput::Settle(bool outputsChanged) {
  if (pointer_) pointer_->Settle(outputsChanged);
}

void SeatInput::Follow(wl_seat* seat, std::uint32_t capabilities) {
  SeatInput& self = *this;
  const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
  if (keyboard && !self.keyboard_) {
    self.keyboard_ = std::make_unique<KeyboardInput>(wl_seat_get_keyboard(seat), self.origin_, self.activation_,
                                                     self.sink_);
  } else if (!keyboard && self.keyboard_) {
    // A keyboard unplugged is no change of activation.
    self.keyboard_.reset();
  }
  if (pointer && !self.pointer_) {
    // The callback looks keyboard_ up at each call, so a keyboard may come or go while the pointer
    // stays; without one no key counts as held.
    self.pointer_ = std::make_unique<PointerInput>(
        wl_seat_get_pointer(seat), self.point_,
        [&self] { return self.keyboard_ ? self.keyboard_->HeldKeys() : WParam{0}; }, self.activation_, self.sink_);
  } else if (!pointer && self.pointer_) {
    self.pointer_.reset();
  }
}

}  // namespace fw::wayland
