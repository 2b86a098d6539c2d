// Plain value types shared by the framework and the program: handles, points,
// rectangles and the message parameter types, with the Windows widths.
#pragma once

#include <cstdint>

namespace fw {

// Opaque handles. A backend gives them meaning (on Windows they are the
// HWND, HDC, HGDIOBJ and HINSTANCE values themselves).
struct WindowHandleTag;
struct DcHandleTag;
struct GdiHandleTag;
struct InstanceHandleTag;
using WindowHandle = WindowHandleTag*;
using DcHandle = DcHandleTag*;
using GdiHandle = GdiHandleTag*;
using InstanceHandle = InstanceHandleTag*;

using WParam = std::uintptr_t;   // WPARAM
using LParam = std::intptr_t;    // LPARAM
using LResult = std::intptr_t;   // LRESULT
using ColorRef = std::uint32_t;  // COLORREF: red in the low byte

struct TPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Left and top inclusive, right and bottom exclusive, as in Windows.
struct TRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int64_t Width() const { return std::int64_t{right} - left; }
  std::int64_t Height() const { return std::int64_t{bottom} - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// IntersectRect: what two rectangles share; the empty one (all zero) when
// they are apart.
inline TRect Intersection(const TRect& a, const TRect& b) {
  const TRect common{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                     a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  return common.IsEmpty() ? TRect{} : common;
}

// The smallest rectangle holding both (an empty one holds nothing).
inline TRect Union(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
          a.bottom > b.bottom ? a.bottom : b.bottom};
}

constexpr ColorRef Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return ColorRef{red} | (ColorRef{green} << 8) | (ColorRef{blue} << 16);
}

// The 16-bit halves of a message parameter.
constexpr std::uint16_t LowWord(std::uintptr_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }
constexpr std::uint16_t HighWord(std::uintptr_t value) { return static_cast<std::uint16_t>((value >> 16) & 0xFFFF); }
// The same halves read as signed 16-bit values widened to 32 bits
// (mouse coordinates, client sizes).
constexpr std::int32_t SignedLowWord(std::uintptr_t value) { return static_cast<std::int16_t>(LowWord(value)); }
constexpr std::int32_t SignedHighWord(std::uintptr_t value) { return static_cast<std::int16_t>(HighWord(value)); }
constexpr LParam MakeLParam(std::int32_t low, std::int32_t high) {
  return static_cast<LParam>(static_cast<std::int32_t>(
      (static_cast<std::uint32_t>(low) & 0xFFFFu) | ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16)));
}

}  // namespace fw
