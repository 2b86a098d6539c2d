// A fresh platform with a 64 x 48 screen to draw on: the headless screen
// image, whose GDI must end every test as it began (nothing left alive, no
// error reported), or on Windows the top left corner of the real screen.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/gdi.h"
#include "tests/support/test_platform.h"

namespace drawtest {

inline constexpr fw::ColorRef Black = fw::Rgb(0, 0, 0);
inline constexpr fw::ColorRef White = fw::Rgb(255, 255, 255);
inline constexpr fw::ColorRef Red = fw::Rgb(255, 0, 0);
inline constexpr fw::ColorRef Green = fw::Rgb(0, 255, 0);
inline constexpr fw::ColorRef Blue = fw::Rgb(0, 0, 255);
inline constexpr int NullPen = 5;  // PS_NULL

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testbed::FreshPlatform(64, 48);
    testbed::FillScreen(Black);
    testbed::StartGdiAccount();
  }
  void TearDown() override { testbed::ExpectGdiAccountSettled(); }
};

inline char Letter(fw::ColorRef color) {
  switch (color) {
    case Black: return '.';
    case White: return 'W';
    case Red: return 'R';
    case Green: return 'G';
    case Blue: return 'B';
    default: return '?';
  }
}

// The screen's pixels from (0, 0), one letter a pixel, one string a row.
inline std::vector<std::string> ScreenPicture(int width, int height) {
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += Letter(testbed::ScreenPixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

// A rectangle drawn with a red pen of the given style and a green brush
// (or the null brush), and the screen's top left corner afterwards.
struct RectangleCase {
  const char* Name;
  int PenStyle;
  bool NullBrush;
  fw::TRect Rect;
  std::vector<std::string> Expected;
};

// Tests are listed under their case names.
inline void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.Name; }

class RectangleTest : public DrawingTest, public ::testing::WithParamInterface<RectangleCase> {};

// Draws one polygon on the screen with a brush and a pen of one colour.
inline void DrawPolygon(const std::vector<fw::TPoint>& points, fw::ColorRef color = Red) {
  fw::TScreenDC screen;
  screen.SelectObject(fw::TBrush(fw::TColor(color)));
  screen.SelectObject(fw::TPen(fw::TColor(color)));
  screen.Polygon(points.data(), static_cast<int>(points.size()));
}

// The screen's pixels that are not black.
inline std::set<std::pair<int, int>> PixelsNotBlack() {
  std::set<std::pair<int, int>> pixels;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (testbed::ScreenPixel(x, y) != Black) pixels.insert({x, y});
    }
  }
  return pixels;
}

}  // namespace drawtest
