// The pixel format of the window the picture goes to. The saver draws in
// cairo's RGB24 (0x00RRGGBB words); a TrueColor or DirectColor visual of
// another layout (16-bit 5-6-5, 15-bit, 30-bit 10-10-10, other orders)
// gets each pixel rebuilt from its colour masks. A visual without such
// masks (PseudoColor, grey scales) cannot show the picture at all.
#pragma once

#include <cairo.h>

#include "framework/types.h"

struct _XDisplay;
typedef struct _XDisplay Display;
struct _XImage;
typedef struct _XImage XImage;

namespace fw::x11 {

struct PixelFormat {
  void* Visual = nullptr;  // Xlib's Visual
  int Depth = 24;
  int BitsPerPixel = 32;
  unsigned long RedMask = 0xFF0000;
  unsigned long GreenMask = 0xFF00;
  unsigned long BlueMask = 0xFF;
  bool HasMasks = true;  // TrueColor or DirectColor
  // cairo's own words: the pixels go as they are.
  bool SameAsCairo() const;
};

// The format of the window's visual (the screen's when it cannot be read).
PixelFormat FormatOfWindow(unsigned long window);

// A window whose visual cannot show the picture ends the process with
// one line on stderr and status 1, before anything is drawn or grabbed.
void LeaveUnlessPictureCanShow(unsigned long window);

// An image of area of source (RGB24) in format; the caller destroys it.
XImage* ConvertedImage(Display* display, const PixelFormat& format, cairo_surface_t* source, const TRect& area);

}  // namespace fw::x11
