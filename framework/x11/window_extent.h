// An X window's width or height: at least 1, and at most what the
// protocol's 16 bits allow.
#pragma once

#include <algorithm>
#include <cstdint>

namespace fw::x11 {

inline unsigned XExtent(std::int64_t length) {
  return static_cast<unsigned>(std::clamp<std::int64_t>(length, 1, 32767));
}

}  // namespace fw::x11
