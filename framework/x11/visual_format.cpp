/*
 * Finds out how a window stores its pixels and rebuilds cairo images in that layout.
 * FormatOfWindow reads visual, depth and masks; its HasMasks decides in LeaveUnlessPictureCanShow
 * whether the process goes on, and SameAsCairo tells whether the pixels can go without conversion.
 * ConvertedImage needs a format with masks and translates pixels through tables filled by
 * ChannelBits. No state is kept between calls.
 */
#include "framework/x11/visual_format.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/program.h"
#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

// The server's own list decides; the guess from the depth stands only when the list lacks that
// depth or is null. Depth 24 is guessed as 32 bits, but a server may list it as 24.
int BitsPerPixelOfDepth(Display* display, int depth) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  int bits = depth > 16 ? 32 : (depth > 8 ? 16 : 8);
  for (int i = 0; i < count; ++i) {
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  }
  if (formats) XFree(formats);
  return bits;
}

const char* ClassName(int visualClass) {
  switch (visualClass) {
    case StaticGray: return "StaticGray";
    case GrayScale: return "GrayScale";
    case StaticColor: return "StaticColor";
    case PseudoColor: return "PseudoColor";
    case TrueColor: return "TrueColor";
    case DirectColor: return "DirectColor";
    default: return "unknown";
  }
}

int VisualClass(const Visual* visual) {
  // Xlib names the field "c_class" in C++.
  return visual->c_class;
}

// An 8-bit channel value in the bits of mask, rounded to the nearest.
unsigned long ChannelBits(unsigned value, unsigned long mask) {
  // Without this return the search below for the lowest set bit would find none and not stop.
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1ul)) ++shift;
  int width = 0;
  while ((mask >> (shift + width)) & 1ul) ++width;
  const unsigned long top = (1ul << width) - 1;
  // Adding 127 before the division rounds to the nearest. For value 128 and mask 0xF800, shift is
  // 11, width 5 and top 31: (3968 + 127) / 255 is 16, which lands as 0x8000. Value 255 gives top
  // itself, so full brightness stays full.
  const unsigned long scaled = (static_cast<unsigned long>(value) * top + 127) / 255;
  return (scaled << shift) & mask;
}

bool MachineIsLittleEndian() {
  const std::uint16_t probe = 1;
  // The low byte of the 16-bit 1 comes first in memory only on a little-endian machine.
  return *reinterpret_cast<const unsigned char*>(&probe) == 1;
}

}  // namespace

bool PixelFormat::SameAsCairo() const {
  // Equal masks are not enough: a server may pack them into 24 bits per pixel, where cairo's
  // 4-byte words would not line up.
  return HasMasks && RedMask == 0xFF0000 && GreenMask == 0xFF00 && BlueMask == 0xFF && BitsPerPixel == 32 &&
         (Depth == 24 || Depth == 32);
}

PixelFormat FormatOfWindow(unsigned long window) {
  Display* display = Connection();
  PixelFormat format;
  XWindowAttributes attributes{};
  Visual* visual = nullptr;
  if (window && XGetWindowAttributes(display, window, &attributes) && attributes.visual) {
    visual = attributes.visual;
    format.Depth = attributes.depth;
  } else {
    visual = DefaultVisual(display, DefaultScreen(display));
    format.Depth = DefaultDepth(display, DefaultScreen(display));
  }
  format.Visual = visual;
  format.BitsPerPixel = BitsPerPixelOfDepth(display, format.Depth);
  format.RedMask = visual->red_mask;
  format.GreenMask = visual->green_mask;
  format.BlueMask = visual->blue_mask;
  const int visualClass = VisualClass(visual);
  // At least 8 bits per pixel keeps bytesPerPixel in ConvertedImage above 0, and a zero mask would
  // drop a colour channel from the picture.
  format.HasMasks = (visualClass == TrueColor || visualClass == DirectColor) && format.BitsPerPixel >= 8 &&
                    format.RedMask && format.GreenMask && format.BlueMask;
  return format;
}

void LeaveUnlessPictureCanShow(unsigned long window) {
  const PixelFormat format = FormatOfWindow(window);
  if (format.HasMasks) return;
  std::fprintf(stderr,
               "%s: the window's visual (%s, depth %d) cannot show the picture: it needs TrueColor or "
               "DirectColor\n",
               ProgramName(), ClassName(VisualClass(static_cast<const Visual*>(format.Visual))), format.Depth);
  std::exit(1);
}

// The area must be non-empty and lie within source, because rows and columns are read without a
// bounds check; PutConvertedImage clips it first. Null means that the image or its pixel memory
// could not be had.
XImage* ConvertedImage(Display* display, const PixelFormat& format, cairo_surface_t* source, const TRect& area) {
  const auto width = static_cast<unsigned>(area.Width());
  const auto height = static_cast<unsigned>(area.Height());
  // The final 0 lets Xlib work out the row length, padded to 32 bits, so the pixels can be
  // allocated only afterwards.
  XImage* image = XCreateImage(display, static_cast<Visual*>(format.Visual), static_cast<unsigned>(format.Depth),
                               ZPixmap, 0, nullptr, width, height, 32, 0);
  if (!image) return nullptr;
  // Taken from malloc because XDestroyImage releases the data with free.
  image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * height));
  if (!image->data) {
    XDestroyImage(image);
    return nullptr;
  }
  // The words are written in this machine's order; Xlib swaps for the server.
  const bool little = MachineIsLittleEndian();
  image->byte_order = little ? LSBFirst : MSBFirst;
  // One table per channel: a pixel then costs three lookups instead of three mask searches and
  // divisions.
  std::array<unsigned long, 256> red{};
  std::array<unsigned long, 256> green{};
  std::array<unsigned long, 256> blue{};
  for (unsigned value = 0; value < 256; ++value) {
    red[value] = ChannelBits(value, format.RedMask);
    green[value] = ChannelBits(value, format.GreenMask);
    blue[value] = ChannelBits(value, format.BlueMask);
  }
  const unsigned char* pixels = cairo_image_surface_get_data(source);
  const int stride = cairo_image_surface_get_stride(source);
  const int bytesPerPixel = image->bits_per_pixel / 8;
  for (unsigned row = 0; row < height; ++row) {
    const auto sourceRow = static_cast<std::ptrdiff_t>(area.top) + static_cast<std::ptrdiff_t>(row);
    const unsigned char* line = pixels + sourceRow * stride;
    const auto* from = reinterpret_cast<const std::uint32_t*>(line) + area.left;
    auto* to = reinterpret_cast<unsigned char*>(image->data) + static_cast<std::ptrdiff_t>(row) * image->bytes_per_line;
    for (unsigned column = 0; column < width; ++column, to += bytesPerPixel) {
      const std::uint32_t word = from[column];
      // The unused top byte of the word is ignored. In a 5-6-5 format 0x00FF8000 becomes 0xF800 |
      // 0x0400 | 0, that is 0xFC00.
      const unsigned long value = red[(word >> 16) & 0xFF] | green[(word >> 8) & 0xFF] | blue[word & 0xFF];
      switch (bytesPerPixel) {
        case 1: *to = static_cast<unsigned char>(value); break;
        case 2: {
          const auto half = static_cast<std::uint16_t>(value);
          std::memcpy(to, &half, 2);
          break;
        }
        case 3:
          for (int byte = 0; byte < 3; ++byte) {
            // The low byte goes first on a little-endian machine and last on the other kind, to
            // agree with the byte_order set above.
            to[little ? byte : 2 - byte] = static_cast<unsigned char>(value >> (8 * byte));
          }
          break;
        default: {
          const auto whole = static_cast<std::uint32_t>(value);
          std::memcpy(to, &whole, 4);
          break;
        }
      }
    }
  }
  return image;
}

}  // namespace fw::x11
