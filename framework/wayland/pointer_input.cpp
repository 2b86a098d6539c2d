/*
 * Turns wl_pointer events into mouse messages for sink_. The listeners only queue closures in
 * batch_; Settle runs them in order of arrival, once the caller can say whether the outputs
 * changed as well. Enter and motion events go through point_ to get a window point, and
 * PointerMotion decides whether that point counts as a movement. Buttons and wheel reuse the last
 * point and are dropped while the pointer is over none of the surfaces point_ knows.
 */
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

// The last two have no flag: with 0, pressing or releasing them leaves buttons_ as it was, but
// their messages are still sent.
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

// The first point known only sets the base. After that an enter counts as motion if it lands
// elsewhere: with 100,100 stored, entering at 100,100 gives false and at 300,100 true.
bool PointerMotion::Entered(TPoint point) {
  const bool motion = known_ && point != last_;
  known_ = true;
  enteredInBatch_ = true;
  last_ = point;
  return motion;
}

// Moves the base without reporting a motion, so that later points are compared with this one.
void PointerMotion::Placed(TPoint point) {
  known_ = true;
  last_ = point;
}

bool PointerMotion::Moved(TPoint point) {
  // A motion without an enter before it still moved the mouse.
  const bool motion = !known_ || enteredInBatch_ || point != last_;
  known_ = true;
  last_ = point;
  return motion;
}

PointerInput::PointerInput(wl_pointer* pointer, SurfacePoint point, std::function<WParam()> heldKeys,
                           Activation& activation, MessageSink sink)
    : pointer_(pointer),
      point_(std::move(point)),
      heldKeys_(std::move(heldKeys)),
      activation_(activation),
      sink_(std::move(sink)) {
  // Static, as libwayland keeps the pointer to the table and does not copy it. The entries must
  // stand in the protocol's order of events.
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

void PointerInput::Settle(bool outputsChanged) {
  // What is read only queues messages: nothing here is added meanwhile.
  std::vector<std::function<void()>> batch;
  // Swapping leaves batch_ empty for the next read before the first event runs.
  batch.swap(batch_);
  // Holds for the whole batch: when outputs changed, the surfaces may have moved under a still
  // pointer, so its points are stored but send no mouse move.
  placing_ = outputsChanged;
  left_ = false;
  motion_.BeginBatch();
  for (const auto& event : batch) event();
  placing_ = false;
  // Between two outputs' surfaces a leave comes with an enter; a surface
  // that went with its output leaves from nothing.
  if (left_ && !over_ && !outputsChanged) activation_.PointerTaken();
}

// True when the caller should send a mouse move for this point.
bool PointerInput::MovedTo(TPoint point, bool entered) {
  if (placing_) {
    motion_.Placed(point);
    return false;
  }
  return entered ? motion_.Entered(point) : motion_.Moved(point);
}

// Pointer buttons from buttons_ joined with the flags heldKeys_ reports; an empty function adds
// none.
WParam PointerInput::Held() const { return buttons_ | (heldKeys_ ? heldKeys_() : 0); }

void PointerInput::Enter(void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                         wl_fixed_t y) {
  auto& self = *static_cast<PointerInput*>(data);
  // No cursor over the saver: a null cursor surface hides it.
  wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
  const double localX = wl_fixed_to_double(x), localY = wl_fixed_to_double(y);
  self.batch_.push_back([&self, surface, localX, localY] {
    // Asked when the batch runs, not when the event came. Without a point the surface is not one
    // of ours, and over_ turns false until another enter.
    const std::optional<TPoint> point = self.point_(surface, localX, localY);
    self.over_ = point.has_value();
    self.surface_ = self.over_ ? surface : nullptr;
    if (self.over_ && self.MovedTo(*point, true)) {
      self.sink_({Wm::MouseMove, self.Held(), MakeLParam(point->x, point->y)});
    }
  });
}

void PointerInput::Leave(void* data, wl_pointer*, std::uint32_t, wl_surface* surface) {
  auto& self = *static_cast<PointerInput*>(data);
  self.batch_.push_back([&self, surface] {
    // The surface is null when it was already destroyed on our side; that, or a leave from a
    // surface other than the one entered, does not count as the pointer being taken.
    if (surface && self.over_ && surface == self.surface_) self.left_ = true;
    self.over_ = false;
    self.surface_ = nullptr;
  });
}

void PointerInput::Motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto& self = *static_cast<PointerInput*>(data);
  const double localX = wl_fixed_to_double(x), localY = wl_fixed_to_double(y);
  self.batch_.push_back([&self, localX, localY] {
    // Motion events name no surface, so they rely on the one the last enter stored.
    if (!self.over_) return;
    const std::optional<TPoint> point = self.point_(self.surface_, localX, localY);
    if (point && self.MovedTo(*point, false)) {
      self.sink_({Wm::MouseMove, self.Held(), MakeLParam(point->x, point->y)});
    }
  });
}

void PointerInput::Button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t code,
                          std::uint32_t state) {
  auto& self = *static_cast<PointerInput*>(data);
  self.batch_.push_back([&self, code, state] { self.Pressed(code, state); });
}

// A button code missing from the table sends nothing and changes no flags.
void PointerInput::Pressed(std::uint32_t code, std::uint32_t state) {
  if (!over_) return;
  const bool press = state == WL_POINTER_BUTTON_STATE_PRESSED;
  for (const ButtonCode& button : Buttons) {
    if (button.Code != code) continue;
    // Windows gives the buttons held after the change.
    if (press) {
      buttons_ |= button.Held;
    } else {
      buttons_ &= ~button.Held;
    }
    sink_(ButtonMessage(button.Button, press, Held(), motion_.Last()));
    return;
  }
}

void PointerInput::Axis(void* data, wl_pointer*, std::uint32_t, std::uint32_t axis, wl_fixed_t value) {
  auto& self = *static_cast<PointerInput*>(data);
  self.batch_.push_back([&self, axis, value] { self.Scrolled(axis, value); });
}

void PointerInput::Scrolled(std::uint32_t axis, wl_fixed_t value) {
  // The axis also indexes discrete_, so values beyond the two known axes must stop here.
  if (!over_ || axis > WL_POINTER_AXIS_HORIZONTAL_SCROLL) return;
  // Positive values scroll down or right; Windows counts notches away
  // from the user (up) and to the left as positive, as X's buttons 4 and 6.
  const double amount = wl_fixed_to_double(value);
  // A discrete count queued earlier for this axis wins over the value. Without one, 20 gives 2
  // notches, and 4 rounds to 0 but is raised to 1, so that a small scroll is still noticed.
  std::int32_t notches = discrete_[axis];
  if (notches == 0) notches = static_cast<std::int32_t>(std::lround(amount / AxisUnitsPerNotch));
  if (notches == 0 && amount != 0) notches = amount > 0 ? 1 : -1;
  // Used up, or the next scroll without a count of its own would repeat it.
  discrete_[axis] = 0;
  if (notches == 0) return;
  sink_(input_messages::WheelMessage(-notches, Held(), motion_.Last()));
}

// Frames are not needed for grouping: Settle ends a batch instead.
void PointerInput::Frame(void*, wl_pointer*) {}
void PointerInput::AxisSource(void*, wl_pointer*, std::uint32_t) {}
void PointerInput::AxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}

// Only from version 8 on, which the seat is not bound at.
void PointerInput::AxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

// Kept until the next axis event for the same axis takes it in Scrolled.
void PointerInput::AxisDiscrete(void* data, wl_pointer*, std::uint32_t axis, std::int32_t discrete) {
  auto& self = *static_cast<PointerInput*>(data);
  self.batch_.push_back([&self, axis, discrete] {
    if (axis <= WL_POINTER_AXIS_HORIZONTAL_SCROLL) self.discrete_[axis] = discrete;
  });
}

}  // namespace fw::wayland
