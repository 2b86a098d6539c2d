/*
 * Translates one key symbol to one code by arithmetic where symbols and codes run in the same
 * unbroken order, and by a table scan for the rest. The ranges and the table share no symbol, so
 * the order of the tests does not change a result. The Alt test works on the symbol itself, not on
 * the translated code.
 */
#include "framework/linux/virtual_keys.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <array>

namespace fw::input_messages {
namespace {

struct KeyPair {
  std::uint32_t Symbol;
  std::uint32_t VirtualKey;
};

// The keys outside the letter, digit and function-key runs.
constexpr std::array<KeyPair, 36> Named = {{
    {XKB_KEY_BackSpace, 0x08}, {XKB_KEY_Tab, 0x09},       {XKB_KEY_Return, 0x0D},    {XKB_KEY_KP_Enter, 0x0D},
    {XKB_KEY_Shift_L, 0x10},   {XKB_KEY_Shift_R, 0x10},   {XKB_KEY_Control_L, 0x11}, {XKB_KEY_Control_R, 0x11},
    {XKB_KEY_Alt_L, 0x12},     {XKB_KEY_Alt_R, 0x12},     {XKB_KEY_Meta_L, 0x12},    {XKB_KEY_Meta_R, 0x12},
    {XKB_KEY_Pause, 0x13},     {XKB_KEY_Caps_Lock, 0x14}, {XKB_KEY_Escape, 0x1B},    {XKB_KEY_space, 0x20},
    {XKB_KEY_Prior, 0x21},     {XKB_KEY_Next, 0x22},      {XKB_KEY_End, 0x23},       {XKB_KEY_Home, 0x24},
    {XKB_KEY_Left, 0x25},      {XKB_KEY_Up, 0x26},        {XKB_KEY_Right, 0x27},     {XKB_KEY_Down, 0x28},
    {XKB_KEY_Print, 0x2C},     {XKB_KEY_Insert, 0x2D},    {XKB_KEY_Delete, 0x2E},    {XKB_KEY_Super_L, 0x5B},
    {XKB_KEY_Super_R, 0x5C},   {XKB_KEY_Menu, 0x5D},      {XKB_KEY_Num_Lock, 0x90},  {XKB_KEY_Scroll_Lock, 0x91},
    {XKB_KEY_ISO_Level3_Shift, 0x12}, {XKB_KEY_KP_Add, 0x6B}, {XKB_KEY_KP_Subtract, 0x6D}, {XKB_KEY_KP_Multiply, 0x6A},
}};

}  // namespace

std::uint32_t VirtualKeyOf(std::uint32_t symbol) {
  // Both letter cases give the capital's code: c and C become 0x43, so Shift does not change the
  // result.
  if (symbol >= XKB_KEY_a && symbol <= XKB_KEY_z) return 'A' + (symbol - XKB_KEY_a);
  if (symbol >= XKB_KEY_A && symbol <= XKB_KEY_Z) return 'A' + (symbol - XKB_KEY_A);
  if (symbol >= XKB_KEY_0 && symbol <= XKB_KEY_9) return '0' + (symbol - XKB_KEY_0);
  if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F24) return 0x70 + (symbol - XKB_KEY_F1);
  // KP_5 becomes 0x65, apart from the 0x35 of the digit row.
  if (symbol >= XKB_KEY_KP_0 && symbol <= XKB_KEY_KP_9) return 0x60 + (symbol - XKB_KEY_KP_0);
  for (const KeyPair& pair : Named) {
    if (pair.Symbol == symbol) return pair.VirtualKey;
  }
  return 0;
}

// ISO_Level3_Shift is not matched here although the table gives it 0x12 like Alt, so comparing
// VirtualKeyOf with 0x12 is no substitute.
bool IsAltKey(std::uint32_t symbol) {
  return symbol == XKB_KEY_Alt_L || symbol == XKB_KEY_Alt_R || symbol == XKB_KEY_Meta_L || symbol == XKB_KEY_Meta_R;
}

}  // namespace fw::input_messages
