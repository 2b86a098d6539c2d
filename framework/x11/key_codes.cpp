/*
 * Turns a key symbol into a virtual-key code: by offset arithmetic for the runs that are
 * contiguous on both sides, then by a linear search of a table for the rest, with 0 when neither
 * matches.
 */
#include "framework/x11/key_codes.h"
#include "framework/x11/xlib.h"

#include <array>

namespace fw::x11 {
namespace {

// Several symbols may share one code: left and right Shift both give 0x10, so the side is lost
// there.
struct KeyPair {
  KeySym Symbol;
  std::uint32_t VirtualKey;
};

// The keys outside the letter, digit and function-key runs.
constexpr std::array<KeyPair, 36> Named = {{
    {XK_BackSpace, 0x08}, {XK_Tab, 0x09},      {XK_Return, 0x0D},    {XK_KP_Enter, 0x0D},
    {XK_Shift_L, 0x10},   {XK_Shift_R, 0x10},  {XK_Control_L, 0x11}, {XK_Control_R, 0x11},
    {XK_Alt_L, 0x12},     {XK_Alt_R, 0x12},    {XK_Meta_L, 0x12},    {XK_Meta_R, 0x12},
    {XK_Pause, 0x13},     {XK_Caps_Lock, 0x14}, {XK_Escape, 0x1B},   {XK_space, 0x20},
    {XK_Prior, 0x21},     {XK_Next, 0x22},     {XK_End, 0x23},       {XK_Home, 0x24},
    {XK_Left, 0x25},      {XK_Up, 0x26},       {XK_Right, 0x27},     {XK_Down, 0x28},
    {XK_Print, 0x2C},     {XK_Insert, 0x2D},   {XK_Delete, 0x2E},    {XK_Super_L, 0x5B},
    {XK_Super_R, 0x5C},   {XK_Menu, 0x5D},     {XK_Num_Lock, 0x90},  {XK_Scroll_Lock, 0x91},
    {XK_ISO_Level3_Shift, 0x12}, {XK_KP_Add, 0x6B}, {XK_KP_Subtract, 0x6D}, {XK_KP_Multiply, 0x6A},
}};

}  // namespace

std::uint32_t VirtualKeyOf(unsigned long symbol) {
  // Both cases give the capital's code: XK_c is XK_a + 2, which yields 'A' + 2 = 0x43, the same as
  // XK_C.
  if (symbol >= XK_a && symbol <= XK_z) return static_cast<std::uint32_t>('A' + (symbol - XK_a));
  if (symbol >= XK_A && symbol <= XK_Z) return static_cast<std::uint32_t>('A' + (symbol - XK_A));
  if (symbol >= XK_0 && symbol <= XK_9) return static_cast<std::uint32_t>('0' + (symbol - XK_0));
  // F1 to F24 fill 0x70 to 0x87; F5 gives 0x70 + 4 = 0x74.
  if (symbol >= XK_F1 && symbol <= XK_F24) return static_cast<std::uint32_t>(0x70 + (symbol - XK_F1));
  // Keypad digits keep codes of their own: keypad 7 gives 0x67, while the 7 of the main row gives
  // 0x37.
  if (symbol >= XK_KP_0 && symbol <= XK_KP_9) return static_cast<std::uint32_t>(0x60 + (symbol - XK_KP_0));
  for (const KeyPair& pair : Named) {
    if (pair.Symbol == symbol) return pair.VirtualKey;
  }
  return 0;
}

}  // namespace fw::x11
