// The saver window on the real window manager, as the application's main
// window: its class, its place over the desktop, the cursor count, and
// which messages close it.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "framework/startup.h"
#include "saver/scrnsav_window.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

using win32_test::TScriptedApp;

constexpr const char* SaverClassName = "OWLScreenSaverClass";

// What the first idle call finds, while the shown saver window runs.
struct TRunningSaver {
  HWND Handle = nullptr;
  WNDCLASSEXA Class{};
  bool ClassFound = false;
  std::string ClassOfWindow;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  RECT Rect{};
  int CursorCount = 0;
};

class SaverWindowTest : public win32_test::TDrainedQueue, public ::testing::Test {
 protected:
  void SetUp() override {
    CursorBefore = win32_test::CursorDisplayCount();
    App.MakeMainWindow = [] { return new TScrnSavWindow(nullptr, nullptr); };
  }
  HWND SaverHandle() const { return fw::win32::ToHwnd(App.GetMainWindow()->GetHandle()); }
  TRunningSaver Inspect() const {
    TRunningSaver saver;
    saver.Handle = SaverHandle();
    saver.Class.cbSize = sizeof saver.Class;
    saver.ClassFound = GetClassInfoExA(GetModuleHandleA(nullptr), SaverClassName, &saver.Class) != 0;
    char className[64] = {};
    GetClassNameA(saver.Handle, className, sizeof className);
    saver.ClassOfWindow = className;
    saver.Style = static_cast<DWORD>(GetWindowLongA(saver.Handle, GWL_STYLE));
    saver.ExStyle = static_cast<DWORD>(GetWindowLongA(saver.Handle, GWL_EXSTYLE));
    GetWindowRect(saver.Handle, &saver.Rect);
    saver.CursorCount = win32_test::CursorDisplayCount();
    return saver;
  }

  // The application reads the start-up record when it is built: the
  // show command is the one the process entry records.
  struct TStartedAsTheEntryDoes {
    TStartedAsTheEntryDoes() { fw::RecordStartup(nullptr, SW_SHOWDEFAULT, ""); }
  };

  int CursorBefore = 0;
  win32_test::TWatchdog Watchdog;
  TStartedAsTheEntryDoes Startup;
  TScriptedApp App;
};

TEST_F(SaverWindowTest, IsAPopupOverTheDesktopOfItsOwnClassWithTheCursorHiddenWhileItLives) {
  TRunningSaver saver;
  App.Script = {[&](long) {
    saver = Inspect();
    PostMessageA(saver.Handle, WM_KEYDOWN, 'A', 0);
    return true;
  }};
  EXPECT_EQ(App.RunSequence(), 0);

  ASSERT_TRUE(saver.ClassFound);
  EXPECT_EQ(saver.ClassOfWindow, SaverClassName);
  EXPECT_EQ(saver.Class.style, static_cast<UINT>(CS_DBLCLKS | CS_SAVEBITS));
  EXPECT_EQ(saver.Class.hIcon, nullptr);
  EXPECT_EQ(saver.Class.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(saver.Class.hbrBackground, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(saver.Class.lpszMenuName, nullptr);
  EXPECT_EQ(saver.Class.cbClsExtra, 0);
  EXPECT_EQ(saver.Class.cbWndExtra, 0);

  // Shown by the framework; the system adds WS_CLIPSIBLINGS to every
  // top-level window. Nothing else besides WS_POPUP.
  EXPECT_EQ(saver.Style & ~static_cast<DWORD>(WS_VISIBLE | WS_CLIPSIBLINGS), static_cast<DWORD>(WS_POPUP));
  EXPECT_TRUE(saver.Style & WS_VISIBLE);
  EXPECT_EQ(saver.ExStyle, static_cast<DWORD>(WS_EX_APPWINDOW)) << "main window, not topmost";

  RECT desktop{};
  GetWindowRect(GetDesktopWindow(), &desktop);
  EXPECT_TRUE(EqualRect(&saver.Rect, &desktop)) << saver.Rect.left << "," << saver.Rect.top << " "
                                                << saver.Rect.right << "," << saver.Rect.bottom;

  EXPECT_EQ(saver.CursorCount, CursorBefore - 1);
  EXPECT_FALSE(IsWindow(saver.Handle));
}

TEST_F(SaverWindowTest, TheCursorCountComesBackWhenTheApplicationGoes) {
  {
    TScriptedApp app;
    app.MakeMainWindow = App.MakeMainWindow;
    app.Script = {[&](long) {
      EXPECT_EQ(win32_test::CursorDisplayCount(), CursorBefore - 1);
      PostQuitMessage(3);  // leave the window to the application's destructor
      return true;
    }};
    EXPECT_EQ(app.RunSequence(), 3);
    EXPECT_NE(app.GetMainWindow()->GetHandle(), nullptr);
  }
  EXPECT_EQ(win32_test::CursorDisplayCount(), CursorBefore);
}

// One message to the running saver: it ends the run with quit code 0 when
// it closes the window, or the window stays and the next idle call ends
// the run with StillOpenCode.
constexpr int StillOpenCode = 9;
enum class Delivery { Post, Send };
struct TInputCase {
  const char* Name;
  Delivery How;
  UINT Message;
  WPARAM wParam;
  int CursorOffsetX;  // for WM_MOUSEMOVE: the point relative to the cursor at set-up
  int ExpectedCode;
  friend void PrintTo(const TInputCase& c, std::ostream* os) { *os << c.Name; }
};

class SaverInputTest : public SaverWindowTest, public ::testing::WithParamInterface<TInputCase> {};

TEST_P(SaverInputTest, ClosesTheSaverOrLeavesItOpen) {
  const TInputCase& c = GetParam();
  HWND handle = nullptr;
  App.Script = {
      [&](long) {
        handle = SaverHandle();
        LPARAM lParam = 0;
        if (c.Message == WM_MOUSEMOVE) {
          POINT cursor{};
          GetCursorPos(&cursor);
          lParam = fw::MakeLParam(cursor.x + c.CursorOffsetX, cursor.y);
        }
        if (c.How == Delivery::Post) {
          PostMessageA(handle, c.Message, c.wParam, lParam);
        } else {
          SendMessageA(handle, c.Message, c.wParam, lParam);
        }
        return true;
      },
      [&](long) {
        PostQuitMessage(StillOpenCode);
        return true;
      },
  };
  EXPECT_EQ(App.RunSequence(), c.ExpectedCode);
  EXPECT_EQ(IsWindow(handle) != FALSE, c.ExpectedCode == StillOpenCode);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SaverInputTest,
    ::testing::Values(TInputCase{"KeyDown", Delivery::Post, WM_KEYDOWN, 'A', 0, 0},
                      TInputCase{"MouseMovedOnePixel", Delivery::Post, WM_MOUSEMOVE, 0, 1, 0},
                      TInputCase{"MouseAtStartPoint", Delivery::Post, WM_MOUSEMOVE, 0, 0, StillOpenCode},
                      TInputCase{"Deactivated", Delivery::Send, WM_ACTIVATE, WA_INACTIVE, 0, 0},
                      TInputCase{"KeyUp", Delivery::Post, WM_KEYUP, 'A', 0, StillOpenCode},
                      TInputCase{"ApplicationDeactivated", Delivery::Send, WM_ACTIVATEAPP, 0, 0, 0},
                      TInputCase{"ApplicationActivated", Delivery::Send, WM_ACTIVATEAPP, 1, 0, StillOpenCode},
                      // Default processing turns SC_CLOSE into WM_CLOSE.
                      TInputCase{"SysCommandClose", Delivery::Send, WM_SYSCOMMAND, SC_CLOSE, 0, 0},
                      TInputCase{"SysCommandScreenSave", Delivery::Send, WM_SYSCOMMAND, SC_SCREENSAVE, 0,
                                 StillOpenCode}),
    [](const auto& info) { return std::string(info.param.Name); });

// The set-up lays the window over the desktop without taking it up the
// z-order and without activating it: a saver window put at the bottom
// behind another window stays there, and the active window stays active.
class TSetUpProbe : public TScrnSavWindow {
 public:
  TSetUpProbe() : TScrnSavWindow(nullptr, nullptr) {}
  HWND Above = nullptr;        // the window just above the saver, after set-up
  HWND ActiveBefore = nullptr;
  HWND ActiveAfter = nullptr;

 protected:
  void SetupWindow() override {
    HWND self = fw::win32::ToHwnd(GetHandle());
    SetWindowPos(self, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ActiveBefore = GetActiveWindow();
    TScrnSavWindow::SetupWindow();
    ActiveAfter = GetActiveWindow();
    Above = GetWindow(self, GW_HWNDPREV);
  }
};

TEST(SaverSetUpTest, KeepsTheZOrderAndTheActiveWindow) {
  win32_test::DrainQueue();
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetActiveWindow(other);
  {
    TSetUpProbe probe;
    ASSERT_TRUE(probe.Create());
    RECT rect{};
    GetWindowRect(fw::win32::ToHwnd(probe.GetHandle()), &rect);
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_TRUE(EqualRect(&rect, &desktop)) << "set-up still covers the desktop";
    EXPECT_EQ(probe.ActiveAfter, probe.ActiveBefore);
    EXPECT_NE(probe.Above, nullptr) << "the saver stayed below another window";
  }
  DestroyWindow(other);
  win32_test::DrainQueue();
}

// An exception that escapes a handler leaves the message loop through the
// Windows frames beneath it; the application goes while it unwinds and the
// cursor comes back.
class TThrowingSaverWindow : public TScrnSavWindow {
 public:
  TThrowingSaverWindow() : TScrnSavWindow(nullptr, nullptr) {}

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    if (msg.Message == WM_KEYDOWN) throw std::runtime_error("handler failed");
    return TScrnSavWindow::LookupMessage(msg);
  }
};

TEST_F(SaverWindowTest, AnExceptionFromAHandlerGivesTheCursorBack) {
  std::string caught;
  try {
    TScriptedApp app;
    app.MakeMainWindow = [] { return new TThrowingSaverWindow(); };
    app.Script = {[&app](long) {
      EXPECT_EQ(win32_test::CursorDisplayCount(), -1);
      PostMessageA(fw::win32::ToHwnd(app.GetMainWindow()->GetHandle()), WM_KEYDOWN, 'A', 0);
      return true;
    }};
    app.RunSequence();
  } catch (const std::runtime_error& error) {
    caught = error.what();
  }
  EXPECT_EQ(caught, "handler failed");
  EXPECT_EQ(win32_test::CursorDisplayCount(), CursorBefore);
}

}  // namespace
