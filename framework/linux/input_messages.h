// The Windows messages a key, a button or a wheel notch makes, with the
// Windows values, for the backends that read input from a window system
// of their own (x11, wayland). Each backend says which key or button it
// saw; these say what Windows would post.
#pragma once

#include <cstdint>

#include "framework/types.h"

namespace fw::input_messages {

struct InputMessage {
  std::uint32_t Message = 0;
  WParam WParamValue = 0;
  LParam LParamValue = 0;
};

// A key press or release: WM_KEYDOWN/UP, or WM_SYSKEYDOWN/UP with Alt held
// (or Alt itself). lParam: repeat count 1, the scan code, the context bit
// with Alt, the previous-state and transition bits on a release.
InputMessage KeyMessage(std::uint32_t symbol, std::uint32_t scanCode, bool altHeld, bool press);

enum class MouseButton { Left, Middle, Right, Back, Forward };

// A button press or release at a client point; held is the MK_ flags.
InputMessage ButtonMessage(MouseButton button, bool press, WParam held, TPoint point);

// notches of the wheel, positive away from the user; screenPoint is where
// the pointer is, in screen coordinates as Windows gives them.
InputMessage WheelMessage(std::int32_t notches, WParam held, TPoint screenPoint);

}  // namespace fw::input_messages
