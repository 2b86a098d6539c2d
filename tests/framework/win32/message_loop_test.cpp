// The framework's message loop and run sequence on the thread's real queue.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/frame_window.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

using win32_test::TScriptedApp;
using win32_test::TWatchdog;

// Runs the application's loop against the real thread queue, driving it from a script of idle
// hooks that post messages and quits. The loop tests record idle calls and pings in one shared
// log, so its order shows when the loop idled, waited or dispatched. The close tests run the whole
// sequence and tell by the exit code which window's destruction ended it.
constexpr UINT Ping = WM_APP + 1;

// Logs every Ping it receives.
class TPingWindow : public fw::TFrameWindow {
 public:
  TPingWindow(std::vector<std::string>& log) : fw::TFrameWindow(nullptr, "ping"), Log(log) { Attr.Style = WS_POPUP; }

 protected:
  bool LookupMessage(fw::TMessage& msg) override;
  void EvPing(fw::TMessage&) { Log.push_back("ping"); }

 private:
  static const fw::MessageEntry<TPingWindow> Messages[];
  std::vector<std::string>& Log;
};
const fw::MessageEntry<TPingWindow> TPingWindow::Messages[] = {{Ping, &TPingWindow::EvPing}};
bool TPingWindow::LookupMessage(fw::TMessage& msg) {
  // The table is tried first; a message it does not handle falls through to the frame window's own
  // lookup.
  return fw::DispatchFromTable(*this, Messages, msg) || fw::TFrameWindow::LookupMessage(msg);
}

class MessageLoopTest : public win32_test::TDrainedQueue, public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Window.Create());
    win32_test::DrainQueue();  // what the creation left, so the script sees only its own messages
    App.Log = &Log;
  }
  HWND WindowHandle() const { return fw::win32::ToHwnd(Window.GetHandle()); }

  // Declared before Window, which keeps a reference to it, so it is also destroyed after it.
  std::vector<std::string> Log;
  TPingWindow Window{Log};
  TScriptedApp App;
  // Declared last, so it is destroyed first: its thread is joined before the base class drains the
  // queue, and a late timeout quit cannot reach the next test.
  TWatchdog Watchdog;
};

TEST_F(MessageLoopTest, ATrueHookIsCalledAgainAtOnceAndAHandledMessageResetsTheCount) {
  App.Script = {
      [](long) { return true; },
      [](long) { return true; },
      [&](long) {
        PostMessageA(WindowHandle(), Ping, 0, 0);
        return true;
      },
      [](long) {
        PostQuitMessage(4);
        return true;
      },
  };
  EXPECT_EQ(App.RunLoop(), 4);
  EXPECT_EQ(Log, (std::vector<std::string>{"idle 0", "idle 1", "idle 2", "ping", "idle 0"}));
}

TEST_F(MessageLoopTest, AFalseHookWaitsUntilAMessageArrivesAndIsHandled) {
  std::thread poster;
  App.Script = {
      [&](long) {
        // Arrives while the loop waits; nothing else is in the queue.
        poster = std::thread([hwnd = WindowHandle()] {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          PostMessageA(hwnd, Ping, 0, 0);
        });
        // Had the loop polled instead of waiting, further idle entries would stand before "ping"
        // in the log.
        return false;
      },
      [](long) {
        PostQuitMessage(5);
        return false;
      },
  };
  EXPECT_EQ(App.RunLoop(), 5);
  // The thread outlives the hook that started it, and destroying a std::thread that is still
  // joinable would terminate the program.
  poster.join();
  EXPECT_EQ(Log, (std::vector<std::string>{"idle 0", "ping", "idle 0"}));
}

// Closing a window ends the loop with quit code 0 only when it is the
// application's main window.
struct TCloseCase {
  const char* Name;
  bool CloseMainWindow;
  int ExpectedCode;
  friend void PrintTo(const TCloseCase& c, std::ostream* os) { *os << c.Name; }
};

class WindowCloseTest : public win32_test::TDrainedQueue, public ::testing::TestWithParam<TCloseCase> {
 protected:
  TWatchdog Watchdog;
};

TEST_P(WindowCloseTest, OnlyTheMainWindowsDestructionPostsQuitZero) {
  // Closing the main window posts quit 0 before the second hook runs, so 0 comes back; closing the
  // other posts nothing, the loop idles again and the second hook ends it with 9.
  constexpr int LaterQuitCode = 9;
  TScriptedApp app;
  auto* other = new fw::TFrameWindow(nullptr, "other");
  other->Attr.Style = WS_POPUP;
  HWND mainHandle = nullptr;
  app.MakeMainWindow = [] {
    auto* window = new fw::TFrameWindow(nullptr, "main");
    window->Attr.Style = WS_POPUP;
    return window;
  };
  app.Script = {
      [&](long) {
        // Kept now because the window object's handle is null once its window is destroyed.
        mainHandle = fw::win32::ToHwnd(app.GetMainWindow()->GetHandle());
        EXPECT_TRUE(other->Create());
        const fw::TWindow* closed = GetParam().CloseMainWindow ? app.GetMainWindow() : other;
        PostMessageA(fw::win32::ToHwnd(closed->GetHandle()), WM_CLOSE, 0, 0);
        return true;
      },
      [&](long) {
        PostQuitMessage(LaterQuitCode);
        return true;
      },
  };
  EXPECT_EQ(app.RunSequence(), GetParam().ExpectedCode);
  if (GetParam().CloseMainWindow) {
    EXPECT_FALSE(IsWindow(mainHandle));
    EXPECT_EQ(app.GetMainWindow()->GetHandle(), nullptr);
  } else {
    EXPECT_TRUE(IsWindow(mainHandle));
    EXPECT_EQ(other->GetHandle(), nullptr);
  }
  // Closing destroyed at most its window; the object has no parent to delete it.
  delete other;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowCloseTest,
                         ::testing::Values(TCloseCase{"MainWindow", true, 0},
                                           TCloseCase{"OtherWindow", false, 9}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
