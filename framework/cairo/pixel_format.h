// COLORREF (0x00BBGGRR) and cairo's RGB24 pixels (0x??RRGGBB in a native
// 32-bit word) in both directions.
#pragma once

#include <cstdint>

#include "framework/types.h"

namespace fw::cairo_gdi {

// The high byte of a COLORREF selects palette modes; only RGB is drawn.
constexpr ColorRef RgbPart(ColorRef color) { return color & 0x00FFFFFFu; }

constexpr std::uint32_t ToPixel(ColorRef color) {
  const std::uint32_t red = color & 0xFFu;
  const std::uint32_t green = (color >> 8) & 0xFFu;
  const std::uint32_t blue = (color >> 16) & 0xFFu;
  return (red << 16) | (green << 8) | blue;
}

constexpr ColorRef FromPixel(std::uint32_t pixel) {
  return Rgb(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
             static_cast<std::uint8_t>(pixel));
}

// A monochrome bitmap holds black or white: a colour becomes the nearer.
constexpr ColorRef ToMonochrome(ColorRef color) {
  const std::uint32_t sum = (color & 0xFFu) + ((color >> 8) & 0xFFu) + ((color >> 16) & 0xFFu);
  return sum >= 3u * 128u ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
}

static_assert(ToPixel(Rgb(0x12, 0x34, 0x56)) == 0x123456u);
static_assert(FromPixel(0xFF123456u) == Rgb(0x12, 0x34, 0x56));

}  // namespace fw::cairo_gdi
