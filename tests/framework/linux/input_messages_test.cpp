// The Windows messages of keys, buttons and the wheel, with the values a
// Windows window gets.
#include "framework/linux/input_messages.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include "framework/constants.h"

namespace {

using namespace fw;
using namespace fw::input_messages;

// Alt is the modifier state passed along with the key, not whether the key is Alt itself.
struct KeyCase {
  const char* Name;
  std::uint32_t Symbol;
  bool Alt;
  bool Press;
  std::uint32_t Message;
  WParam VirtualKey;
  std::uint32_t LParamBits;
};

// The low word of LParam is the repeat count 1, and scan code 38 is 0x26 in bits 16 to 23, giving
// 0x00260001. Alt adds bit 29 (0x20000000) and a release adds bits 30 and 31 (0xC0000000), so
// releasing Alt gives 0xE0260001. Pressing Alt counts as an Alt message although its state is
// still false, and a key without a code is still reported, with virtual key 0.
TEST(KeyMessage, GivesTheMessageTheKeyAndTheBits) {
  // Scan code 38 (the A key as X and xkb number it).
  const KeyCase cases[] = {
      {"a", XKB_KEY_a, false, true, Wm::KeyDown, 'A', 0x00260001u},
      {"shifted A is the same key", XKB_KEY_A, false, true, Wm::KeyDown, 'A', 0x00260001u},
      {"release", XKB_KEY_a, false, false, Wm::KeyUp, 'A', 0xC0260001u},
      {"with Alt held", XKB_KEY_a, true, true, Wm::SysKeyDown, 'A', 0x20260001u},
      {"Alt itself", XKB_KEY_Alt_L, false, true, Wm::SysKeyDown, 0x12, 0x20260001u},
      {"Alt released", XKB_KEY_Alt_L, true, false, Wm::SysKeyUp, 0x12, 0xE0260001u},
      {"Escape", XKB_KEY_Escape, false, true, Wm::KeyDown, 0x1B, 0x00260001u},
      {"F12", XKB_KEY_F12, false, true, Wm::KeyDown, 0x7B, 0x00260001u},
      {"keypad 5", XKB_KEY_KP_5, false, true, Wm::KeyDown, 0x65, 0x00260001u},
      {"a key Windows has no code for", XKB_KEY_dead_acute, false, true, Wm::KeyDown, 0, 0x00260001u},
  };
  for (const KeyCase& c : cases) {
    const InputMessage message = KeyMessage(c.Symbol, 38, c.Alt, c.Press);
    EXPECT_EQ(message.Message, c.Message) << c.Name;
    EXPECT_EQ(message.WParamValue, c.VirtualKey) << c.Name;
    // A release sets bit 31, so the comparison is made on the low 32 bits, whatever a wider LParam
    // holds above them.
    EXPECT_EQ(static_cast<std::uint32_t>(message.LParamValue), c.LParamBits) << c.Name;
  }
}

// Back and Forward share the XButton messages, and only the high word of WParam, 1 or 2, tells
// them apart; the low word keeps the modifier keys.
TEST(ButtonMessage, EachButtonItsMessageThePointInLParam) {
  struct {
    MouseButton Button;
    std::uint32_t Down, Up;
    WParam Extra;
  } const cases[] = {
      {MouseButton::Left, Wm::LButtonDown, Wm::LButtonUp, 0},
      {MouseButton::Middle, Wm::MButtonDown, Wm::MButtonUp, 0},
      {MouseButton::Right, Wm::RButtonDown, Wm::RButtonUp, 0},
      {MouseButton::Back, Wm::XButtonDown, Wm::XButtonUp, 1u << 16},
      {MouseButton::Forward, Wm::XButtonDown, Wm::XButtonUp, 2u << 16},
  };
  for (const auto& c : cases) {
    const InputMessage down = ButtonMessage(c.Button, true, Mk::Shift, {-3, 700});
    EXPECT_EQ(down.Message, c.Down);
    EXPECT_EQ(down.WParamValue, Mk::Shift | c.Extra);
    // The negative x checks the sign: -3 is packed as 0xFFFD and must be read back as a signed
    // word.
    EXPECT_EQ(SignedLowWord(static_cast<std::uintptr_t>(down.LParamValue)), -3);
    EXPECT_EQ(SignedHighWord(static_cast<std::uintptr_t>(down.LParamValue)), 700);
    EXPECT_EQ(ButtonMessage(c.Button, false, 0, {0, 0}).Message, c.Up);
  }
}

// One step is 120, so -2 steps are -240, stored as 0xFF10; without the signed 16-bit cast that
// would read as 65296.
TEST(WheelMessage, TheDeltaInTheHighWordOfWParam) {
  const InputMessage up = WheelMessage(1, Mk::Control, {1, 2});
  EXPECT_EQ(up.Message, Wm::MouseWheel);
  EXPECT_EQ(static_cast<std::int16_t>(HighWord(up.WParamValue)), 120);
  EXPECT_EQ(LowWord(up.WParamValue), Mk::Control);
  EXPECT_EQ(static_cast<std::int16_t>(HighWord(WheelMessage(-2, 0, {0, 0}).WParamValue)), -240);
}

}  // namespace
