#include "framework/wayland/seat_input.h"

namespace fw::wayland {

SeatInput::SeatInput(wl_seat* seat, SurfaceOrigin origin, Activation& activation, MessageSink sink)
    : seat_(seat), origin_(std::move(origin)), activation_(activation), sink_(std::move(sink)) {
  static const wl_seat_listener listener = {Capabilities, Name};
  wl_seat_add_listener(seat_, &listener, this);
}

SeatInput::~SeatInput() {
  pointer_.reset();
  keyboard_.reset();
}

void SeatInput::Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
  auto& self = *static_cast<SeatInput*>(data);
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
    self.pointer_ = std::make_unique<PointerInput>(
        wl_seat_get_pointer(seat), self.origin_,
        [&self] { return self.keyboard_ ? self.keyboard_->HeldKeys() : WParam{0}; }, self.sink_);
  } else if (!pointer && self.pointer_) {
    self.pointer_.reset();
  }
}

void SeatInput::Name(void*, wl_seat*, const char*) {}

}  // namespace fw::wayland
