// A fresh headless platform with a 64 x 48 screen, whose GDI must end
// every test as it began: nothing left alive, no error reported.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/headless/headless.h"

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
    fw::headless::Reset();
    fw::headless::SetDesktopSize(64, 48);
    // Misuse fails the test here rather than aborting the whole run.
    fw::headless::CollectGdiErrors(true);
  }
  void TearDown() override {
    EXPECT_EQ(fw::headless::LiveGdiObjects(), 0);
    EXPECT_EQ(fw::headless::LiveDeviceContexts(), 0);
    EXPECT_EQ(fw::headless::GdiErrors(), std::vector<std::string>{});
    fw::headless::CollectGdiErrors(false);
  }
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
    for (int x = 0; x < width; ++x) row += Letter(fw::headless::ScreenPixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace drawtest
