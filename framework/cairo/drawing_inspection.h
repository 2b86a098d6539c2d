// What the cairo GDI can tell about itself: for tests, and for the checks
// a backend makes at exit.
#pragma once

#include <string>
#include <vector>

#include "framework/types.h"

namespace fw::cairo_gdi {

// A new bitmap's pixels are undefined; the cairo GDI fills them with this
// colour (white in a monochrome bitmap), so that a test sees pixels that
// were shown before anything painted them.
inline constexpr ColorRef UnpaintedBitmapColor = Rgb(255, 0, 255);

// CLR_INVALID (0xFFFFFFFF) outside the bitmap or for no live bitmap.
ColorRef BitmapPixel(GdiHandle bitmap, int x, int y);
// CreateCompatibleBitmap gives a monochrome bitmap when the context holds
// a monochrome one, as a new memory context does.
bool IsMonochromeBitmap(GdiHandle bitmap);

int LiveGdiObjects();  // pens, brushes and bitmaps created and not deleted
int LiveDeviceContexts();
// Deleting an object while it is selected into a context, or using a
// deleted handle, is an error: it is written to stderr and the process
// aborts, unless a test has asked to collect such errors instead.
void CollectGdiErrors(bool collect);
std::vector<std::string> GdiErrors();

}  // namespace fw::cairo_gdi
