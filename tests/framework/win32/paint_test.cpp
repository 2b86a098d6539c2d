// WM_PAINT through the framework: the paint hook sees the invalid
// rectangle and the erase flag, and the paint validates the window; of
// two invalid windows the topmost paints first, the order the shared
// window rules give the backends without Windows.
#include <gtest/gtest.h>

#include "framework/backend.h"
#include "framework/frame_window.h"
#include "framework/gdi.h"
#include "framework/system.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

using fw::win32::ToHwnd;

// Paints real windows and records what the paint hook was given. The probe notes the rectangle and
// erase flag of its latest paint, fills that rectangle green and reads one pixel back through the
// same context. The fixture shows the window and gets the first paint out of the way, then each
// test invalidates an area, forces the paint and compares the record. Both tests run with and
// without the erase flag.
class TPaintProbe : public fw::TFrameWindow {
 public:
  TPaintProbe() : fw::TFrameWindow(nullptr, "paint probe") { Attr = {WS_POPUP, 0, 0, 0, 200, 100, 0}; }
  int Paints = 0;
  fw::TRect LastRect;
  bool LastErase = false;
  COLORREF PixelUnderPen = CLR_INVALID;

 protected:
  void Paint(fw::TDC& dc, bool erase, const fw::TRect& paintRect) override {
    ++Paints;
    LastRect = paintRect;
    LastErase = erase;
    dc.SelectObject(fw::TPen(fw::TColor(RGB(0, 255, 0))));
    dc.SelectObject(fw::TBrush(fw::TColor(RGB(0, 255, 0))));
    dc.Rectangle(paintRect);
    // The left and top edges belong to the filled rectangle, so this corner is green if the
    // drawing reached the context.
    PixelUnderPen = GetPixel(fw::win32::ToHdc(dc.GetHandle()), paintRect.left, paintRect.top);
  }
};

struct TPaintCase {
  const char* Name;
  bool Erase;
  friend void PrintTo(const TPaintCase& c, std::ostream* os) { *os << c.Name; }
};

class PaintTest : public win32_test::TDrainedQueue, public ::testing::TestWithParam<TPaintCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Window.Create());
    Handle = ToHwnd(Window.GetHandle());
    ShowWindow(Handle, SW_SHOWNOACTIVATE);
    UpdateWindow(Handle);  // the first, whole-window paint
    // Cleared so that the count of 1 in the tests means exactly the paint they asked for.
    Window.Paints = 0;
  }
  TPaintProbe Window;
  HWND Handle = nullptr;
};

TEST_P(PaintTest, TheHookGetsTheInvalidRectangleAndTheEraseFlag) {
  const fw::TRect invalid{20, 10, 70, 40};
  ASSERT_TRUE(fw::InvalidateWindowRect(Window.GetHandle(), &invalid, GetParam().Erase));
  // Sends WM_PAINT straight to the window procedure, so the hook has run by the time this returns
  // and no message loop is needed.
  UpdateWindow(Handle);
  EXPECT_EQ(Window.Paints, 1);
  EXPECT_EQ(Window.LastRect, invalid);
  // The class has no background brush, so nothing erased it: the flag
  // still says what the invalidation asked for.
  EXPECT_EQ(Window.LastErase, GetParam().Erase);
  EXPECT_EQ(Window.PixelUnderPen, RGB(0, 255, 0)) << "the hook drew on the window's context";
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(Handle, &update, FALSE)) << "EndPaint validated the window";
}

TEST_P(PaintTest, ANullRectangleInvalidatesTheWholeClientArea) {
  ASSERT_TRUE(fw::InvalidateWindowRect(Window.GetHandle(), nullptr, GetParam().Erase));
  UpdateWindow(Handle);
  EXPECT_EQ(Window.Paints, 1);
  // A WS_POPUP window without a border has a client area as large as the window, hence the 200 by
  // 100 set in the constructor.
  EXPECT_EQ(Window.LastRect, (fw::TRect{0, 0, 200, 100}));
}

INSTANTIATE_TEST_SUITE_P(Erase, PaintTest,
                         ::testing::Values(TPaintCase{"Erase", true}, TPaintCase{"NoErase", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

class PaintOrderTest : public win32_test::TDrainedQueue, public ::testing::Test {
 protected:
  void SetUp() override {
    for (TPaintProbe* window : {&First, &Second}) {
      ASSERT_TRUE(window->Create());
      ShowWindow(ToHwnd(window->GetHandle()), SW_SHOWNOACTIVATE);
      UpdateWindow(ToHwnd(window->GetHandle()));
    }
  }
  // Which window the next WM_PAINT in the queue is for; the paint is
  // served, so that the next one is another window's.
  fw::WindowHandle NextPainted() {
    fw::TQueuedMessage msg;
    while (fw::backend::PeekAndRemove(msg)) {
      fw::backend::Dispatch(msg);
      if (msg.Message == WM_PAINT) return msg.Window;
    }
    return nullptr;
  }
  void InvalidateBoth() {
    for (TPaintProbe* window : {&First, &Second}) fw::InvalidateWindowRect(window->GetHandle(), nullptr, false);
  }
  TPaintProbe First;
  TPaintProbe Second;
};

TEST_F(PaintOrderTest, TheTopmostInvalidWindowPaintsFirst) {
  InvalidateBoth();
  EXPECT_EQ(NextPainted(), Second.GetHandle()) << "the newer window is on top";
  EXPECT_EQ(NextPainted(), First.GetHandle());
  EXPECT_EQ(NextPainted(), nullptr);
  SetWindowPos(ToHwnd(First.GetHandle()), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  InvalidateBoth();
  EXPECT_EQ(NextPainted(), First.GetHandle()) << "raised, the older one is on top";
  EXPECT_EQ(NextPainted(), Second.GetHandle());
}

}  // namespace
