// More of the headless platform's test control: what a bitmap holds.
#pragma once

#include "framework/types.h"

namespace fw::headless {

// A new bitmap's pixels are undefined; the headless GDI fills them with
// this colour (white in a monochrome bitmap), so that a test sees pixels
// that were shown before anything painted them.
inline constexpr ColorRef UnpaintedBitmapColor = Rgb(255, 0, 255);

// CLR_INVALID (0xFFFFFFFF) outside the bitmap or for no live bitmap.
ColorRef BitmapPixel(GdiHandle bitmap, int x, int y);
// CreateCompatibleBitmap gives a monochrome bitmap when the context holds
// a monochrome one, as a new memory context does.
bool IsMonochromeBitmap(GdiHandle bitmap);

}  // namespace fw::headless
