// Draws the program's icon, res/orvalie.ico: one 32 x 32, 16-colour image
// of a leaf, the saver's own 25-point outline turned stalk down as a leaf
// is usually pictured (the saver's leaves tumble through every angle),
// filled red like the saver's first leaf and edged in maroon, on a
// transparent background.
//
// The outline is the leaf code's own (leaves/leaf_outline.h), so that the
// icon cannot drift from what the saver draws. Given a name ending in
// .svg it writes the same leaf as a scalable image instead, for the
// desktops' icon themes (the Debian package installs it):
//
//   make_icon <output.ico | output.svg>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "leaves/leaf_outline.h"

namespace {

constexpr int IconSize = 32;

struct Point {
  double x;
  double y;
};

// The 16 colours of the standard Windows palette, as red, green, blue.
constexpr std::array<std::array<std::uint8_t, 3>, 16> Palette = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};
constexpr std::uint8_t Maroon = 1;
constexpr std::uint8_t Red = 9;

// The outline's y grows downward and its stalk is at negative y: turned
// stalk down.
std::vector<Point> StalkDown() {
  std::vector<Point> outline;
  for (const fw::TPoint& p : LeafOutline) outline.push_back({static_cast<double>(p.x), -static_cast<double>(p.y)});
  return outline;
}

// Even-odd rule.
bool Inside(const std::vector<Point>& polygon, Point p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i];
    const Point b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

using Image = std::array<std::array<int, IconSize>, IconSize>;  // palette index, or -1 for transparent

// The outline fitted into the icon's square with a pixel to spare on each
// side, in pixel coordinates.
std::vector<Point> FitToIcon(const std::vector<Point>& outline) {
  double left = outline[0].x, right = left, top = outline[0].y, bottom = top;
  for (const Point& p : outline) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const double scale = (IconSize - 2) / std::max(right - left, bottom - top);
  const double offsetX = IconSize / 2.0 - (left + right) / 2 * scale;
  const double offsetY = IconSize / 2.0 - (top + bottom) / 2 * scale;
  std::vector<Point> pixels;
  for (const Point& p : outline) pixels.push_back({p.x * scale + offsetX, p.y * scale + offsetY});
  return pixels;
}

Image DrawLeaf(const std::vector<Point>& pixels) {
  Image image;
  for (auto& row : image) row.fill(-1);
  for (int y = 0; y < IconSize; ++y) {
    for (int x = 0; x < IconSize; ++x) {
      if (Inside(pixels, {x + 0.5, y + 0.5})) image[y][x] = Red;
    }
  }
  // The edge: every outline segment stepped finely enough to touch each
  // pixel it crosses, so that the thin stalk shows as a line.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Point a = pixels[i];
    const Point b = pixels[(i + 1) % pixels.size()];
    const int steps = 1 + static_cast<int>(std::ceil(4 * std::hypot(b.x - a.x, b.y - a.y)));
    for (int s = 0; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      const int x = static_cast<int>(std::floor(a.x + (b.x - a.x) * t));
      const int y = static_cast<int>(std::floor(a.y + (b.y - a.y) * t));
      if (x >= 0 && x < IconSize && y >= 0 && y < IconSize) image[y][x] = Maroon;
    }
  }
  return image;
}

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// An icon file with one 4-bit image: its directory, then the bitmap
// header, the palette, the colour rows and the transparency mask, both
// bottom row first.
std::vector<std::uint8_t> EncodeIcon(const Image& image) {
  constexpr std::uint32_t headerBytes = 40;
  constexpr std::uint32_t paletteBytes = 16 * 4;
  constexpr std::uint32_t colourRowBytes = IconSize / 2;
  constexpr std::uint32_t maskRowBytes = IconSize / 8;  // already a multiple of 4
  constexpr std::uint32_t pixelBytes = IconSize * (colourRowBytes + maskRowBytes);
  constexpr std::uint32_t imageBytes = headerBytes + paletteBytes + pixelBytes;
  constexpr std::uint32_t directoryBytes = 6 + 16;

  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, 1);  // one image
  out.push_back(IconSize);
  out.push_back(IconSize);
  out.push_back(16);  // colours
  out.push_back(0);
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, imageBytes);
  Put32(out, directoryBytes);

  Put32(out, headerBytes);
  Put32(out, IconSize);
  Put32(out, 2 * IconSize);  // colour rows and mask rows
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);  // uncompressed
  Put32(out, pixelBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  for (const auto& colour : Palette) {
    out.push_back(colour[2]);
    out.push_back(colour[1]);
    out.push_back(colour[0]);
    out.push_back(0);
  }
  for (int y = IconSize - 1; y >= 0; --y) {
    for (int x = 0; x < IconSize; x += 2) {
      const auto index = [&](int column) { return static_cast<unsigned>(std::max(image[y][column], 0)); };
      out.push_back(static_cast<std::uint8_t>(index(x) << 4 | index(x + 1)));
    }
  }
  for (int y = IconSize - 1; y >= 0; --y) {
    for (int x = 0; x < IconSize; x += 8) {
      unsigned bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        if (image[y][x + bit] < 0) bits |= 0x80u >> bit;
      }
      out.push_back(static_cast<std::uint8_t>(bits));
    }
  }
  return out;
}

std::string Hex(const std::array<std::uint8_t, 3>& colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour[0], colour[1], colour[2]);
  return text;
}

// The same leaf as a path on the icon's 32-unit square, in the same two
// colours, the edge a pixel wide at 32 x 32.
std::string EncodeSvg(const std::vector<Point>& pixels) {
  std::string path;
  char point[48];
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    std::snprintf(point, sizeof point, "%s%.2f %.2f ", i == 0 ? "M" : "L", pixels[i].x, pixels[i].y);
    path += point;
  }
  path += "Z";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(IconSize) + "\" height=\"" +
         std::to_string(IconSize) + "\" viewBox=\"0 0 " + std::to_string(IconSize) + " " + std::to_string(IconSize) +
         "\">\n  <path d=\"" + path + "\" fill=\"" + Hex(Palette[Red]) + "\" stroke=\"" + Hex(Palette[Maroon]) +
         "\" stroke-width=\"1\" stroke-linejoin=\"round\"/>\n</svg>\n";
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icon <output.ico | output.svg>\n";
    return 2;
  }
  const std::string name = argv[1];
  const std::vector<Point> pixels = FitToIcon(StalkDown());
  std::ofstream output(name, std::ios::binary);
  if (EndsWith(name, ".svg")) {
    output << EncodeSvg(pixels);
  } else {
    const std::vector<std::uint8_t> icon = EncodeIcon(DrawLeaf(pixels));
    output.write(reinterpret_cast<const char*>(icon.data()), static_cast<std::streamsize>(icon.size()));
  }
  return output ? 0 : 1;
}
