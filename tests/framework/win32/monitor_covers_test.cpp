// The black covers over the rest of the virtual screen: their layout, and
// on the real window manager which windows get them, where they lie, what
// they look like, where input over them goes, and when they go. Under
// Wine the virtual screen is one monitor, so the test's saver windows are
// smaller than it: what they leave of it is what the covers must hide.
#include "framework/rect_parts.h"
#include "framework/win32/monitor_covers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/frame_window.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

using fw::TRect;
using fw::PartsOutside;
using fw::win32::CoverWindows;
using fw::win32::ToHwnd;

struct TLayoutCase {
  const char* Name;
  TRect Screen;
  TRect Saver;
  std::vector<TRect> Covers;
};

// Two monitors side by side (1024x768 and 800x600 to its right), the
// primary in the middle of three, one above another, a primary left of
// the virtual screen's origin, a saver as large as the screen.
const TLayoutCase LayoutCases[] = {
    {"one monitor", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {}},
    {"second to the right", {0, 0, 1824, 768}, {0, 0, 1024, 768}, {{1024, 0, 1824, 768}}},
    {"second to the left", {-800, 0, 1024, 768}, {0, 0, 1024, 768}, {{-800, 0, 0, 768}}},
    {"between two", {-800, 0, 2048, 900}, {0, 0, 1024, 768},
     {{-800, 768, 2048, 900}, {-800, 0, 0, 768}, {1024, 0, 2048, 768}}},
    {"second above", {0, -600, 1024, 768}, {0, 0, 1024, 768}, {{0, -600, 1024, 0}}},
    {"inside on every side", {0, 0, 300, 200}, {100, 50, 200, 150},
     {{0, 0, 300, 50}, {0, 150, 300, 200}, {0, 50, 100, 150}, {200, 50, 300, 150}}},
    {"saver beyond the screen's edge", {0, 0, 1824, 768}, {1000, -10, 2000, 800}, {{0, 0, 1000, 768}}},
    {"saver off the screen", {0, 0, 1024, 768}, {2000, 0, 3000, 768}, {{0, 0, 1024, 768}}},
};

TEST(CoverLayoutTest, TheCoversHideAllOfTheScreenThatTheSaverDoesNot) {
  for (const TLayoutCase& entry : LayoutCases) {
    SCOPED_TRACE(entry.Name);
    EXPECT_EQ(PartsOutside(entry.Screen, entry.Saver), entry.Covers);
  }
}

TRect WindowRectangle(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  return {area.left, area.top, area.right, area.bottom};
}

TRect VirtualScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

std::vector<TRect> CoverRectangles() {
  std::vector<TRect> places;
  for (const HWND cover : CoverWindows()) places.push_back(WindowRectangle(cover));
  return places;
}

// A stand-in for the saver's window that notes the input it is given.
class TInputWindow : public fw::TFrameWindow {
 public:
  struct TInput {
    UINT Message;
    WPARAM wParam;
    fw::TPoint Point;
    LPARAM lParam;
  };
  explicit TInputWindow(DWORD style, fw::TWindow* parent = nullptr) : fw::TFrameWindow(parent, "covered") {
    Attr.Style = style;
    Attr.X = 100;
    Attr.Y = 80;
    Attr.W = 300;
    Attr.H = 200;
  }
  std::vector<TInput> Inputs;

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    if ((msg.Message >= WM_MOUSEFIRST && msg.Message <= WM_MBUTTONDBLCLK) ||
        (msg.Message >= WM_KEYFIRST && msg.Message <= WM_KEYLAST))
      Inputs.push_back({msg.Message, static_cast<WPARAM>(msg.wParam), msg.Point(), static_cast<LPARAM>(msg.lParam)});
    return fw::TFrameWindow::LookupMessage(msg);
  }
};

class MonitorCoversTest : public win32_test::TDrainedQueue, public ::testing::Test {
 protected:
  TInputWindow Saver{WS_POPUP};
  HWND Handle = nullptr;
  void SetUp() override {
    ASSERT_TRUE(Saver.Create());
    Handle = ToHwnd(Saver.GetHandle());
    Saver.Show(SW_SHOW);
  }
};

TEST_F(MonitorCoversTest, AShownPopupHasBlackTopmostCoversOverTheRestOfTheVirtualScreen) {
  ASSERT_FALSE(CoverWindows().empty());
  EXPECT_EQ(CoverRectangles(), PartsOutside(VirtualScreen(), WindowRectangle(Handle)));
  for (const HWND cover : CoverWindows()) {
    EXPECT_TRUE(IsWindowVisible(cover));
    EXPECT_TRUE(GetWindowLongA(cover, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetClassLongPtrA(cover, GCLP_HCURSOR), 0) << "no cursor of the class's own";
    RedrawWindow(cover, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const HDC dc = GetDC(cover);
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 0));
    ReleaseDC(cover, dc);
  }
  EXPECT_EQ(GetActiveWindow(), Handle) << "showing the covers took the activation from the saver's window";
}

TEST_F(MonitorCoversTest, ACoverIsNeverActivatedAndShowsNoCursor) {
  ASSERT_FALSE(CoverWindows().empty());
  const HWND cover = CoverWindows().front();
  EXPECT_EQ(SendMessageA(cover, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(cover), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  SendMessageA(cover, WM_SETCURSOR, reinterpret_cast<WPARAM>(cover), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), nullptr);
}

// Each input over a cover arrives at the saver's window as the same
// message, a pointer's point in the window's client coordinates.
TEST_F(MonitorCoversTest, InputOverACoverReachesTheSaversWindowAtTheSamePlaceOnTheScreen) {
  struct TInputCase {
    UINT Message;
    WPARAM wParam;
    bool Pointer;
  };
  const TInputCase cases[] = {
      {WM_MOUSEMOVE, 0, true},          {WM_LBUTTONDOWN, MK_LBUTTON, true}, {WM_MBUTTONDOWN, MK_MBUTTON, true},
      {WM_RBUTTONDOWN, MK_RBUTTON, true}, {WM_KEYDOWN, VK_SPACE, false},     {WM_SYSKEYDOWN, VK_MENU, false},
  };
  ASSERT_FALSE(CoverWindows().empty());
  for (const HWND cover : CoverWindows()) {
    const TRect place = WindowRectangle(cover);
    POINT client{0, 0};
    ClientToScreen(Handle, &client);
    for (const TInputCase& entry : cases) {
      SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << entry.Message);
      win32_test::DrainQueue();
      Saver.Inputs.clear();
      const LPARAM where = MAKELPARAM(7, 5);
      SendMessageA(cover, entry.Message, entry.wParam, entry.Pointer ? where : 0x00390001);
      win32_test::DrainQueue();
      // The system's own pointer moves may come too, at the cursor.
      const auto arrived = std::find_if(Saver.Inputs.begin(), Saver.Inputs.end(), [&](const auto& input) {
        if (input.Message != entry.Message || input.wParam != entry.wParam) return false;
        return entry.Pointer ? input.Point == fw::TPoint{place.left + 7 - client.x, place.top + 5 - client.y}
                             : input.lParam == 0x00390001;
      });
      EXPECT_NE(arrived, Saver.Inputs.end());
    }
  }
}

TEST_F(MonitorCoversTest, TheCoversFollowTheWindowAndGoWhenItIsHiddenOrDestroyed) {
  SetWindowPos(Handle, nullptr, 40, 30, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(CoverRectangles(), PartsOutside(VirtualScreen(), {40, 30, 240, 130}));
  SendMessageA(Handle, WM_DISPLAYCHANGE, 32, MAKELPARAM(VirtualScreen().Width(), VirtualScreen().Height()));
  EXPECT_EQ(CoverRectangles(), PartsOutside(VirtualScreen(), {40, 30, 240, 130}));

  std::vector<HWND> covers = CoverWindows();
  Saver.Show(SW_HIDE);
  EXPECT_TRUE(CoverWindows().empty());
  for (const HWND cover : covers) EXPECT_FALSE(IsWindow(cover));

  Saver.Show(SW_SHOW);
  covers = CoverWindows();
  EXPECT_FALSE(covers.empty());
  Saver.Destroy();
  EXPECT_TRUE(CoverWindows().empty());
  for (const HWND cover : covers) EXPECT_FALSE(IsWindow(cover));
}

// Only a top-level popup without a caption is the saver's full-screen
// window: not a framed window, not a popup with a caption, not a child
// (the preview's window is a child of the host's).
TEST_F(MonitorCoversTest, OtherWindowsHaveNoCovers) {
  Saver.Show(SW_HIDE);
  ASSERT_TRUE(CoverWindows().empty());
  struct TStyleCase {
    const char* Name;
    DWORD Style;
    bool Child;
  };
  const TStyleCase cases[] = {
      {"overlapped window", WS_OVERLAPPEDWINDOW, false},
      {"popup with a caption", WS_POPUP | WS_CAPTION | WS_SYSMENU, false},
      {"child", WS_CHILD, true},
  };
  fw::TFrameWindow host(nullptr, "host");
  host.Attr.Style = WS_OVERLAPPEDWINDOW;
  ASSERT_TRUE(host.Create());
  host.Show(SW_SHOW);
  for (const TStyleCase& entry : cases) {
    SCOPED_TRACE(entry.Name);
    TInputWindow window(entry.Style, entry.Child ? &host : nullptr);
    ASSERT_TRUE(window.Create());
    window.Show(SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(ToHwnd(window.GetHandle())));
    EXPECT_TRUE(CoverWindows().empty());
  }
}

}  // namespace
