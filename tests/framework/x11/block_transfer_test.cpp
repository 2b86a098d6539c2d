// A BitBlt from a memory bitmap to the saver's window puts exactly the
// bitmap's pixels on the screen, read back by another client with
// XGetImage, whether the bitmap lies in MIT-SHM memory or is sent with
// XPutImage; a paint of a small rectangle changes nothing outside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/cairo/drawing_inspection.h"
#include "framework/gdi.h"
#include "framework/system.h"
#include "framework/x11/display.h"
#include "framework/cairo/gdi_registry.h"
#include "framework/x11/window_pixels.h"
#include "saver/scrnsav_window.h"
#include "tests/framework/x11/x11_test_support.h"

#include "framework/x11/xlib.h"

namespace {

using x11test::TScriptedApp;
using x11test::TWatcher;

// Paints a grid of small cells of many colours into a bitmap as large as
// the client area and copies the paint rectangle to the window. Cells are
// 7 x 5 pixels, and neighbours differ in every direction, so a pixel put
// one place off, or with its bytes in the wrong order, shows.
class TPatternWindow : public TScrnSavWindow {
 public:
  explicit TPatternWindow(fw::TModule* module) : TScrnSavWindow(nullptr, nullptr, module) {}

  int Generation = 1;
  fw::TRect LastPaint;
  int Paints = 0;

  // Whether the bitmap lies in memory shared with the server.
  bool SharedBitmap() const {
    return fw::x11::IsSharedImage(fw::cairo_gdi::Gdi().LookUpObject(Bitmap->GetHandle())->Surface);
  }

  // The bitmap's pixel as X shows it: 0x00RRGGBB.
  std::uint32_t Expected(int x, int y) const {
    const fw::ColorRef c = fw::cairo_gdi::BitmapPixel(Bitmap->GetHandle(), x, y);
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }

 protected:
  void Paint(fw::TDC& dc, bool erase, const fw::TRect& paintRect) override {
    (void)erase;
    fw::TRect client;
    fw::GetWindowRectangle(GetHandle(), client);
    const int width = static_cast<int>(client.Width());
    const int height = static_cast<int>(client.Height());
    if (!Bitmap) {
      fw::TScreenDC screen;
      Bitmap = std::make_unique<fw::TBitmap>(screen, width, height);
      Memory.SelectObject(*Bitmap);
    }
    for (int top = 0, row = 0; top < height; top += 5, ++row) {
      for (int left = 0, column = 0; left < width; left += 7, ++column) {
        const fw::TColor color(fw::Rgb(static_cast<std::uint8_t>(column * 37 + Generation * 91),
                                       static_cast<std::uint8_t>(row * 53 + Generation * 17),
                                       static_cast<std::uint8_t>(column * 11 + row * 7 + Generation * 5)));
        Memory.SelectObject(fw::TBrush(color));
        Memory.SelectObject(fw::TPen(color));
        Memory.Rectangle(left, top, left + 7, top + 5);
      }
    }
    dc.BitBlt(paintRect.left, paintRect.top, static_cast<int>(paintRect.Width()),
              static_cast<int>(paintRect.Height()), Memory, paintRect.left, paintRect.top);
    LastPaint = paintRect;
    ++Paints;
  }

 private:
  // The bitmap outlives the context it is selected into.
  std::unique_ptr<fw::TBitmap> Bitmap;
  fw::TMemoryDC Memory;
};

struct TCopyCase {
  const char* Name;
  bool SharedMemory;
};

class BlockTransferTest : public x11test::BackendTest, public ::testing::WithParamInterface<TCopyCase> {
 protected:
  void TearDown() override {
    fw::x11::AllowSharedMemory(true);
    BackendTest::TearDown();
  }
};

// Where the screen differs from what it should show: the count, and the
// first such pixel.
struct TDifference {
  int Count = 0;
  std::string First;
};

template <class Want>
TDifference Compare(const std::vector<std::uint32_t>& screen, int width, int height, Want want) {
  TDifference difference;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t seen = screen[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(x)];
      const std::uint32_t wanted = want(x, y);
      if (seen == wanted) continue;
      if (difference.Count++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "(%d, %d): 0x%06X on the screen, 0x%06X wanted", x, y, seen, wanted);
        difference.First = text;
      }
    }
  }
  return difference;
}

TEST_P(BlockTransferTest, PutsExactlyTheBitmapsPixelsOnTheScreen) {
  fw::x11::AllowSharedMemory(GetParam().SharedMemory);
  TWatcher watcher;
  watcher.MovePointer(5, 5);
  const int width = watcher.ScreenWidth();
  const int height = watcher.ScreenHeight();
  const fw::TRect small{101, 57, 333, 290};

  TPatternWindow* window = nullptr;
  bool sharedMemory = !GetParam().SharedMemory;
  TDifference whole;
  TDifference inside;
  std::vector<std::uint32_t> first;
  std::vector<std::uint32_t> second;
  fw::TRect smallPaint;
  TScriptedApp app;
  app.MakeMainWindow = [&] { return window = new TPatternWindow(&app); };
  app.Script = {
      [](long) { return true; },  // the first paint, of the whole window
      [&](long) {
        XSync(fw::x11::Connection(), False);
        sharedMemory = window->SharedBitmap();
        first = watcher.ScreenPixels(0, 0, width, height);
        whole = Compare(first, width, height, [&](int x, int y) { return window->Expected(x, y); });
        window->Generation = 2;
        fw::InvalidateWindowRect(window->GetHandle(), &small, false);
        return true;
      },
      [&](long) {
        XSync(fw::x11::Connection(), False);
        smallPaint = window->LastPaint;
        second = watcher.ScreenPixels(0, 0, width, height);
        inside = Compare(second, width, height, [&](int x, int y) {
          const bool in = x >= small.left && x < small.right && y >= small.top && y < small.bottom;
          return in ? window->Expected(x, y)
                    : first[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)];
        });
        return true;
      },
  };
  EXPECT_EQ(app.RunSequence(), TScriptedApp::ScriptEndedCode);

  EXPECT_EQ(sharedMemory, GetParam().SharedMemory) << "the way of copying under test";
  EXPECT_EQ(whole.Count, 0) << "first difference at " << whole.First;
  EXPECT_EQ(smallPaint, small);
  EXPECT_EQ(inside.Count, 0) << "first difference at " << inside.First;
  EXPECT_NE(first, second) << "the second paint changed the pixels inside its rectangle";
}

INSTANTIATE_TEST_SUITE_P(Copies, BlockTransferTest,
                         ::testing::Values(TCopyCase{"SharedMemory", true}, TCopyCase{"PutImage", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
