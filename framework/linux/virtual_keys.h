// Key symbols as Windows virtual-key codes. X11 KeySyms and xkbcommon's
// keysyms are the same numbers, so both backends read keys through this.
#pragma once

#include <cstdint>

namespace fw::input_messages {

// The virtual key of a key symbol (its unshifted one); 0 for a key that
// Windows has no code for.
std::uint32_t VirtualKeyOf(std::uint32_t symbol);

// Alt or Meta itself: its press is already a system key.
bool IsAltKey(std::uint32_t symbol);

}  // namespace fw::input_messages
