// wl_pointer as mouse messages: the cursor hidden at every enter, motions
// (PointerMotion says which), BTN_LEFT/MIDDLE/RIGHT and the side buttons
// as button messages, the axes as the wheel.
#pragma once

#include <functional>

#include "framework/wayland/keyboard_input.h"
#include "framework/wayland/pointer_motion.h"

namespace fw::wayland {

class PointerInput {
 public:
  // heldKeys: MK_SHIFT and MK_CONTROL as the keyboard holds them.
  PointerInput(wl_pointer* pointer, SurfaceOrigin origin, std::function<WParam()> heldKeys, MessageSink sink);
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  const PointerMotion& Motion() const { return motion_; }

 private:
  static void Enter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y);
  static void Leave(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface);
  static void Motion(void* data, wl_pointer*, std::uint32_t time, wl_fixed_t x, wl_fixed_t y);
  static void Button(void* data, wl_pointer*, std::uint32_t serial, std::uint32_t time, std::uint32_t button,
                     std::uint32_t state);
  static void Axis(void* data, wl_pointer*, std::uint32_t time, std::uint32_t axis, wl_fixed_t value);
  static void Frame(void* data, wl_pointer*);
  static void AxisSource(void* data, wl_pointer*, std::uint32_t source);
  static void AxisStop(void* data, wl_pointer*, std::uint32_t time, std::uint32_t axis);
  static void AxisDiscrete(void* data, wl_pointer*, std::uint32_t axis, std::int32_t discrete);
  static void AxisValue120(void* data, wl_pointer*, std::uint32_t axis, std::int32_t value);
  TPoint ClientPoint(wl_fixed_t x, wl_fixed_t y) const;
  WParam Held() const;

  wl_pointer* pointer_;
  SurfaceOrigin origin_;
  std::function<WParam()> heldKeys_;
  MessageSink sink_;
  PointerMotion motion_;
  TPoint surfaceOrigin_;  // of the surface the pointer is over
  bool over_ = false;
  WParam buttons_ = 0;
  std::int32_t discrete_[2] = {0, 0};  // whole steps for the axis event that follows
};

}  // namespace fw::wayland
