// X key symbols as Windows virtual-key codes.
#pragma once

#include <cstdint>

namespace fw::x11 {

// The virtual key of a key symbol (its unshifted one); 0 for a key that
// Windows has no code for.
std::uint32_t VirtualKeyOf(unsigned long symbol);  // a KeySym

}  // namespace fw::x11
