// The test platform on the headless backend.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "framework/headless/headless.h"
#include "tests/support/test_platform.h"

namespace testbed {

namespace {
// Shared by the profile functions below: UseScratchProfile sets the path, and WriteProfileFile and
// RemoveScratchProfile act on whatever it last set, so UseScratchProfile has to run first.
std::string& ProfileFile() {
  static std::string file;
  return file;
}

// A handle the platform does not know gives (0, 0), so WindowPixel then reads from the screen's
// own corner instead of failing.
fw::TPoint Origin(fw::WindowHandle window) {
  const fw::headless::WindowInfo* info = fw::headless::FindWindowInfo(window);
  return info ? fw::TPoint{info->Rect.left, info->Rect.top} : fw::TPoint{0, 0};
}
}  // namespace

void FreshPlatform(int width, int height) {
  fw::headless::Reset();
  fw::headless::SetDesktopSize(width, height);
}

void PrepareDesktop(int width, int height) { fw::headless::SetDesktopSize(width, height); }

void PlaceWindow(fw::WindowHandle window, int width, int height) {
  (void)window;
  (void)width;
  (void)height;
}

void UseScratchProfile(const std::string& testName) {
  std::string name = testName;
  for (char& c : name) {
    // Names of parameterized tests hold slashes, which would point into directories that do not
    // exist: "Inputs/Saver/KeyDown" becomes "Inputs_Saver_KeyDown".
    if (c == '/') c = '_';
  }
  ProfileFile() = ::testing::TempDir() + "orvalie-profile-" + name + ".ini";
  // A file left by a run that ended early must not feed this test; the result is ignored because
  // usually there is nothing to remove.
  std::remove(ProfileFile().c_str());
  fw::headless::SetProfilePath(ProfileFile());
}

void RemoveScratchProfile() { std::remove(ProfileFile().c_str()); }

// The temporary stream closes at the end of the statement, so the text is in the file before the
// caller goes on.
void WriteProfileFile(const std::string& content) { std::ofstream(ProfileFile(), std::ios::binary) << content; }

fw::ColorRef WindowPixel(fw::WindowHandle window, int x, int y) {
  const fw::TPoint origin = Origin(window);
  // With the window's corner at (100, 50), the point (3, 4) is read at (103, 54) of the screen
  // image.
  return fw::headless::ScreenPixel(origin.x + x, origin.y + y);
}

std::vector<fw::ColorRef> WindowPixels(fw::WindowHandle window, int width, int height) {
  std::vector<fw::ColorRef> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(WindowPixel(window, x, y));
  }
  return pixels;
}

void FillWindow(fw::WindowHandle window, fw::ColorRef color) {
  (void)window;
  // The whole screen image takes the colour, beyond the window's edges too.
  fw::headless::FillScreen(color);
}

fw::ColorRef ScreenPixel(int x, int y) { return fw::headless::ScreenPixel(x, y); }

void FillScreen(fw::ColorRef color) { fw::headless::FillScreen(color); }

void StartGdiAccount() { fw::headless::CollectGdiErrors(true); }

void ExpectGdiAccountSettled() {
  EXPECT_EQ(fw::headless::LiveGdiObjects(), 0);
  EXPECT_EQ(fw::headless::LiveDeviceContexts(), 0);
  // Comparing with an empty list, not just testing for emptiness, makes a failure print the
  // collected errors.
  EXPECT_EQ(fw::headless::GdiErrors(), std::vector<std::string>{});
  fw::headless::CollectGdiErrors(false);
}

}  // namespace testbed
