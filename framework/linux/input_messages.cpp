/*
 * Packs input into the bit layouts of Windows message parameters. The functions keep no state, so
 * the caller supplies the Alt state, the held flags and the point with each call.
 */
#include "framework/linux/input_messages.h"

#include "framework/constants.h"
#include "framework/linux/virtual_keys.h"

namespace fw::input_messages {

InputMessage KeyMessage(std::uint32_t symbol, std::uint32_t scanCode, bool altHeld, bool press) {
  const bool withAlt = altHeld || IsAltKey(symbol);
  // Scan code 0x1E pressed without Alt gives 0x001E0001, and its release gives 0xC01E0001.
  std::uint32_t bits = 1u | ((scanCode & 0xFFu) << 16);
  if (withAlt) bits |= 1u << 29;
  if (!press) bits |= (1u << 30) | (1u << 31);
  const std::uint32_t message = press ? (withAlt ? Wm::SysKeyDown : Wm::KeyDown) : (withAlt ? Wm::SysKeyUp : Wm::KeyUp);
  // By way of a signed 32-bit value, so that a release, which has bit 31 set, is sign-extended
  // where LParam is wider.
  return {message, VirtualKeyOf(symbol), static_cast<LParam>(static_cast<std::int32_t>(bits))};
}

InputMessage ButtonMessage(MouseButton button, bool press, WParam held, TPoint point) {
  const LParam where = MakeLParam(point.x, point.y);
  switch (button) {
    case MouseButton::Left: return {press ? Wm::LButtonDown : Wm::LButtonUp, held, where};
    case MouseButton::Middle: return {press ? Wm::MButtonDown : Wm::MButtonUp, held, where};
    case MouseButton::Right: return {press ? Wm::RButtonDown : Wm::RButtonUp, held, where};
    case MouseButton::Back: return {press ? Wm::XButtonDown : Wm::XButtonUp, held | (WParam{1} << 16), where};
    case MouseButton::Forward: return {press ? Wm::XButtonDown : Wm::XButtonUp, held | (WParam{2} << 16), where};
  }
  return {};
}

InputMessage WheelMessage(std::int32_t notches, WParam held, TPoint screenPoint) {
  const std::int32_t delta = notches * Mk::WheelDelta;
  // The 16-bit step keeps a negative delta's sign bits from spilling above the high word: -120
  // becomes 0xFF88 there.
  const WParam wParam = held | (static_cast<WParam>(static_cast<std::uint16_t>(delta)) << 16);
  return {Wm::MouseWheel, wParam, MakeLParam(screenPoint.x, screenPoint.y)};
}

}  // namespace fw::input_messages
