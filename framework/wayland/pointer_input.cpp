#include "framework/wayland/pointer_input.h"

#include <linux/input-event-codes.h>

#include <array>
#include <cmath>
#include <optional>

#include "framework/constants.h"

namespace fw::wayland {
namespace {

using input_messages::MouseButton;

struct ButtonCode {
  std::uint32_t Code;
  MouseButton Button;
  WParam Held;  // its MK_ flag, if Windows has one
};

constexpr std::array<ButtonCode, 5> Buttons = {{
    {BTN_LEFT, MouseButton::Left, Mk::LButton},
    {BTN_MIDDLE, MouseButton::Middle, Mk::MButton},
    {BTN_RIGHT, MouseButton::Right, Mk::RButton},
    {BTN_SIDE, MouseButton::Back, 0},
    {BTN_EXTRA, MouseButton::Forward, 0},
}};

// A wheel notch is 10 units of axis value on the compositors we know.
constexpr double AxisUnitsPerNotch = 10.0;

}  // namespace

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

PointerInput::PointerInput(wl_pointer* pointer, SurfaceOrigin origin, std::function<WParam()> heldKeys,
                           MessageSink sink)
    : pointer_(pointer), origin_(std::move(origin)), heldKeys_(std::move(heldKeys)), sink_(std::move(sink)) {
  static const wl_pointer_listener listener = {Enter,      Leave,    Motion,       Button,      Axis,
                                               Frame,      AxisSource, AxisStop, AxisDiscrete, AxisValue120};
  wl_pointer_add_listener(pointer_, &listener, this);
}

PointerInput::~PointerInput() {
  if (wl_pointer_get_version(pointer_) >= WL_POINTER_RELEASE_SINCE_VERSION) {
    wl_pointer_release(pointer_);
  } else {
    wl_pointer_destroy(pointer_);
  }
}

TPoint PointerInput::ClientPoint(wl_fixed_t x, wl_fixed_t y) const {
  return {surfaceOrigin_.x + wl_fixed_to_int(x), surfaceOrigin_.y + wl_fixed_to_int(y)};
}

WParam PointerInput::Held() const { return buttons_ | (heldKeys_ ? heldKeys_() : 0); }

void PointerInput::Enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                         wl_fixed_t y) {
  auto& self = *static_cast<PointerInput*>(data);
  // No cursor over the saver: a null cursor surface hides it.
  wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
  const std::optional<TPoint> origin = self.origin_(surface);
  self.over_ = origin.has_value();
  if (!self.over_) return;
  self.surfaceOrigin_ = *origin;
  const TPoint point = self.ClientPoint(x, y);
  if (self.motion_.Entered(point)) self.sink_({Wm::MouseMove, self.Held(), MakeLParam(point.x, point.y)});
}

void PointerInput::Leave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
  static_cast<PointerInput*>(data)->over_ = false;
}

void PointerInput::Motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto& self = *static_cast<PointerInput*>(data);
  if (!self.over_) return;
  const TPoint point = self.ClientPoint(x, y);
  if (self.motion_.Moved(point)) self.sink_({Wm::MouseMove, self.Held(), MakeLParam(point.x, point.y)});
}

void PointerInput::Button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t code,
                          std::uint32_t state) {
  auto& self = *static_cast<PointerInput*>(data);
  if (!self.over_) return;
  const bool press = state == WL_POINTER_BUTTON_STATE_PRESSED;
  for (const ButtonCode& button : Buttons) {
    if (button.Code != code) continue;
    // Windows gives the buttons held after the change.
    if (press) {
      self.buttons_ |= button.Held;
    } else {
      self.buttons_ &= ~button.Held;
    }
    self.sink_(ButtonMessage(button.Button, press, self.Held(), self.motion_.Last()));
    return;
  }
}

void PointerInput::Axis(void* data, wl_pointer*, std::uint32_t, std::uint32_t axis, wl_fixed_t value) {
  auto& self = *static_cast<PointerInput*>(data);
  if (!self.over_ || axis > WL_POINTER_AXIS_HORIZONTAL_SCROLL) return;
  // Positive values scroll down or right; Windows counts notches away
  // from the user (up) and to the left as positive, as X's buttons 4 and 6.
  const double amount = wl_fixed_to_double(value);
  std::int32_t notches = self.discrete_[axis];
  if (notches == 0) notches = static_cast<std::int32_t>(std::lround(amount / AxisUnitsPerNotch));
  if (notches == 0 && amount != 0) notches = amount > 0 ? 1 : -1;
  self.discrete_[axis] = 0;
  if (notches == 0) return;
  self.sink_(input_messages::WheelMessage(-notches, self.Held(), self.motion_.Last()));
}

void PointerInput::Frame(void*, wl_pointer*) {}
void PointerInput::AxisSource(void*, wl_pointer*, std::uint32_t) {}
void PointerInput::AxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}

// Only from version 8 on, which the seat is not bound at.
void PointerInput::AxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

void PointerInput::AxisDiscrete(void* data, wl_pointer*, std::uint32_t axis, std::int32_t discrete) {
  auto& self = *static_cast<PointerInput*>(data);
  if (axis <= WL_POINTER_AXIS_HORIZONTAL_SCROLL) self.discrete_[axis] = discrete;
}

}  // namespace fw::wayland
