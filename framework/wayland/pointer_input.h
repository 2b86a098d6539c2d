// wl_pointer as mouse messages: the cursor hidden at every enter, motions
// (PointerMotion says which), BTN_LEFT/MIDDLE/RIGHT and the side buttons
// as button messages, the axes as the wheel. A batch that takes the
// pointer off the saver's surfaces while no output changed gave it to
// another program: a loss of activation, as a grab lost on X11. The events of a batch are
// read at its end, once the batch's output changes are applied: an enter
// that comes before an output's new place in the same batch is read
// against that new place.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/types.h"
#include "framework/wayland/activation.h"
#include "framework/wayland/keyboard_input.h"

namespace fw::wayland {

// Which pointer events are motions of the mouse: the enter that comes
// when a surface maps under a still pointer is none; a later motion to
// another point is, and so is a later enter at another point (the pointer
// crossing onto another output's surface arrives as a leave and an
// enter only). Points are the saver window's client coordinates.
class PointerMotion {
 public:
  bool Entered(TPoint point);
  bool Moved(TPoint point);
  // The events of a new batch are read from here on.
  void BeginBatch() { enteredInBatch_ = false; }
  // The compositor put the pointer there itself (outputs moved under it):
  // where it is now, no motion.
  void Placed(TPoint point);
  // Where the pointer was last seen; Known() false before the first enter.
  TPoint Last() const { return last_; }
  bool Known() const { return known_; }

 private:
  bool known_ = false;
  bool enteredInBatch_ = false;
  TPoint last_;
};

// Where a point of a surface (its logical coordinates) lies in the saver
// window's client coordinates; none for a surface that is not the saver's.
using SurfacePoint = std::function<std::optional<TPoint>(wl_surface*, double x, double y)>;

class PointerInput {
 public:
  // heldKeys: MK_SHIFT and MK_CONTROL as the keyboard holds them.
  PointerInput(wl_pointer* pointer, SurfacePoint point, std::function<WParam()> heldKeys, Activation& activation,
               MessageSink sink);
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  const PointerMotion& Motion() const { return motion_; }
  // At the end of a batch of events, once the outputs' changes are all
  // applied: reads what the pointer did since. outputsChanged: the outputs
  // changed meanwhile, so that the compositor placed the pointer anew (an
  // output moved from under it, another one now under it) and where the
  // pointer comes to rest is no motion; buttons still count.
  void Settle(bool outputsChanged);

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
  // Whether the pointer's coming to point (an enter, else a motion) moved it.
  bool MovedTo(TPoint point, bool entered);
  void Pressed(std::uint32_t code, std::uint32_t state);
  void Scrolled(std::uint32_t axis, wl_fixed_t value);
  WParam Held() const;

  wl_pointer* pointer_;
  SurfacePoint point_;
  std::function<WParam()> heldKeys_;
  Activation& activation_;
  MessageSink sink_;
  PointerMotion motion_;
  std::vector<std::function<void()>> batch_;  // the batch's events, read at Settle
  wl_surface* surface_ = nullptr;  // the saver's surface the pointer is over, if any
  bool over_ = false;
  bool left_ = false;  // the batch read took the pointer off a saver surface
  bool placing_ = false;  // reading a batch in which the outputs changed
  WParam buttons_ = 0;
  std::int32_t discrete_[2] = {0, 0};  // whole steps for the axis event that follows
};

}  // namespace fw::wayland
