// Window creation, the binding of window and object, message tables and
// default processing on the real window manager.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/frame_window.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

using fw::win32::ToHwnd;

// Notes, for every message, whether the object already held the handle it
// was sent to, and when the set-up hook ran.
class TObservedWindow : public fw::TFrameWindow {
 public:
  // Bound is worked out on arrival, before the message is handled, so a handle stored during
  // handling would come too late to count.
  struct TArrival {
    UINT Message;
    bool Bound;
  };
  TObservedWindow() : fw::TFrameWindow(nullptr, "observed") {}

  std::vector<TArrival> Arrivals;
  // The number of messages seen when the hook ran. A message whose index is below it arrived
  // before the hook.
  std::size_t ArrivalsAtSetup = 0;
  bool BoundAtSetup = false;

  // Gives the first arrival's index, or the size of the list if the message never came. That value
  // is never below ArrivalsAtSetup, so a missing WM_CREATE fails the order check instead of
  // slipping through.
  std::size_t IndexOf(UINT message) const {
    for (std::size_t i = 0; i < Arrivals.size(); ++i)
      if (Arrivals[i].Message == message) return i;
    return Arrivals.size();
  }
  bool Arrived(UINT message) const { return IndexOf(message) < Arrivals.size(); }

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    // The null test matters: an object without a handle and a message without a window would
    // otherwise compare equal and count as bound.
    Arrivals.push_back({msg.Message, GetHandle() == msg.Window && msg.Window != nullptr});
    return fw::TFrameWindow::LookupMessage(msg);
  }
  void SetupWindow() override {
    ArrivalsAtSetup = Arrivals.size();
    BoundAtSetup = GetHandle() != nullptr;
  }
};

// Its own table takes WM_SIZE from the frame window and adds a message the
// base tables do not know.
class TOwnTableWindow : public fw::TFrameWindow {
 public:
  static constexpr UINT Custom = WM_APP + 2;
  TOwnTableWindow() : fw::TFrameWindow(nullptr, "own table") { Attr.Style = WS_POPUP; }
  int SizesSeen = 0;
  int CustomSeen = 0;

 protected:
  bool LookupMessage(fw::TMessage& msg) override;
  // Neither calls the frame window's handler nor changes Attr, so an unchanged Attr.W later proves
  // that the base handler was passed over.
  void EvOwnSize(fw::TMessage&) { ++SizesSeen; }
  void EvCustom(fw::TMessage& msg) {
    ++CustomSeen;
    msg.Result = 42;
  }

 private:
  static const fw::MessageEntry<TOwnTableWindow> Messages[];
};
const fw::MessageEntry<TOwnTableWindow> TOwnTableWindow::Messages[] = {
    {WM_SIZE, &TOwnTableWindow::EvOwnSize},
    {Custom, &TOwnTableWindow::EvCustom},
};
// The first table with an entry ends the search, because || skips the base call once
// DispatchFromTable returns true.
bool TOwnTableWindow::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || fw::TFrameWindow::LookupMessage(msg);
}

class WindowTest : public win32_test::TDrainedQueue, public ::testing::Test {};

// WM_GETMINMAXINFO reaches an overlapped window before WM_NCCREATE, so an object that took its
// handle no earlier than WM_NCCREATE would fail here.
TEST_F(WindowTest, TheObjectHoldsItsHandleFromTheFirstMessageOn) {
  TObservedWindow window;  // an overlapped window: WM_GETMINMAXINFO comes first
  ASSERT_TRUE(window.Create());
  // Asks for a size change after creation, so that the wait for WM_SIZE does not rest on what
  // creation alone sends.
  SetWindowPos(ToHwnd(window.GetHandle()), nullptr, 0, 0, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);

  ASSERT_FALSE(window.Arrivals.empty());
  EXPECT_EQ(window.Arrivals.front().Message, static_cast<UINT>(WM_GETMINMAXINFO));
  for (const auto& arrival : window.Arrivals) EXPECT_TRUE(arrival.Bound) << "message 0x" << std::hex << arrival.Message;
  EXPECT_TRUE(window.Arrived(WM_NCCREATE));
  EXPECT_TRUE(window.Arrived(WM_CREATE));
  EXPECT_TRUE(window.Arrived(WM_SIZE));
  EXPECT_TRUE(window.BoundAtSetup);
  EXPECT_LT(window.IndexOf(WM_CREATE), window.ArrivalsAtSetup) << "the set-up hook runs once WM_CREATE is handled";
}

// WM_SIZE carries the size of the client area, which is smaller than the window once it has a
// caption and a sizing border. Attr must hold the outer size, here 320 by 240, as GetWindowRect
// reports it.
TEST_F(WindowTest, TheFrameWindowRecordsTheOuterSizeOnASizeChange) {
  fw::TFrameWindow window(nullptr, "frame");
  window.Attr.Style = WS_OVERLAPPEDWINDOW;
  ASSERT_TRUE(window.Create());
  SetWindowPos(ToHwnd(window.GetHandle()), nullptr, 0, 0, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  RECT outer{};
  GetWindowRect(ToHwnd(window.GetHandle()), &outer);
  EXPECT_EQ(window.Attr.W, outer.right - outer.left);
  EXPECT_EQ(window.Attr.H, outer.bottom - outer.top);
  EXPECT_EQ(window.Attr.W, 320);
}

TEST_F(WindowTest, TheMostDerivedTableWinsAndUnnamedMessagesGetDefaultProcessing) {
  TOwnTableWindow window;
  ASSERT_TRUE(window.Create());
  const HWND handle = ToHwnd(window.GetHandle());
  // Taken after creation, so just the resize below could change it.
  const std::int32_t widthBefore = window.Attr.W;

  SetWindowPos(handle, nullptr, 0, 0, 250, 120, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  EXPECT_GE(window.SizesSeen, 1);
  EXPECT_EQ(window.Attr.W, widthBefore) << "the frame window's size handler must not run";

  // The 42 the handler puts in msg.Result must travel back through the window procedure to the
  // sender.
  EXPECT_EQ(SendMessageA(handle, TOwnTableWindow::Custom, 0, 0), 42);
  EXPECT_EQ(window.CustomSeen, 1);

  // No table names WM_SETTEXT: DefWindowProc stores the text.
  SendMessageA(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("changed"));
  char text[32] = {};
  GetWindowTextA(handle, text, sizeof text);
  EXPECT_STREQ(text, "changed");

  // The base table still answers what this one does not name.
  SendMessageA(handle, WM_CLOSE, 0, 0);
  // WM_CLOSE ends in the window's destruction, and the object, still alive on the stack, must let
  // go of the dead handle.
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(window.GetHandle(), nullptr);
}

TEST_F(WindowTest, TheWindowIsCreatedWithItsAttributes) {
  fw::TFrameWindow window(nullptr, "attributes");
  // The style comes first, then the extended style, the position (30, 40) and the size 150 by 90.
  window.Attr = {WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW, 30, 40, 150, 90, 0};
  ASSERT_TRUE(window.Create());
  const HWND handle = ToHwnd(window.GetHandle());
  RECT rect{};
  GetWindowRect(handle, &rect);
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.right - rect.left, 150);
  EXPECT_EQ(rect.bottom - rect.top, 90);
  const auto style = static_cast<DWORD>(GetWindowLongA(handle, GWL_STYLE));
  // Compares chosen bits alone, as Windows adds some of its own, such as WS_CLIPSIBLINGS on
  // top-level windows. WS_CAPTION contains WS_BORDER plus a further bit, so having it in the mask
  // also shows that the window got no caption.
  EXPECT_EQ(style & (WS_POPUP | WS_BORDER | WS_CAPTION | WS_CHILD), static_cast<DWORD>(WS_POPUP | WS_BORDER));
  EXPECT_FALSE(IsWindowVisible(handle));
  EXPECT_TRUE(GetWindowLongA(handle, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  char title[32] = {};
  GetWindowTextA(handle, title, sizeof title);
  EXPECT_STREQ(title, "attributes");
}

// Registering a class name twice for one instance fails in Windows, so the second Create must not
// take that failure for its own.
TEST_F(WindowTest, ASecondWindowOfARegisteredClassIsCreatedToo) {
  // No module: the classes belong to the program's own instance, and the
  // second creation must find the class the first one registered.
  fw::TFrameWindow first(nullptr, "first");
  fw::TFrameWindow second(nullptr, "second");
  EXPECT_TRUE(first.Create());
  EXPECT_TRUE(second.Create());
  EXPECT_NE(first.GetHandle(), second.GetHandle());
}

// An object made from a handle is an alias and does not own the window. The handle is copied out
// first, because it is still needed after the object is deleted.
TEST_F(WindowTest, DeletingTheObjectDestroysItsWindowAndAnAliasLeavesItsWindowAlone) {
  auto* window = new fw::TFrameWindow(nullptr, "owned");
  ASSERT_TRUE(window->Create());
  const HWND handle = ToHwnd(window->GetHandle());
  auto* alias = new fw::TWindow(window->GetHandle());
  delete alias;
  EXPECT_TRUE(IsWindow(handle));
  delete window;
  EXPECT_FALSE(IsWindow(handle));
}

// A handler's exception comes out of the framework call that led to it,
// not out of the window manager's frames in between.
class TThrowingWindow : public fw::TFrameWindow {
 public:
  explicit TThrowingWindow(UINT throwOn) : fw::TFrameWindow(nullptr, "throwing"), ThrowOn(throwOn) {
    Attr.Style = WS_POPUP;
  }

 protected:
  // Throws before the frame window sees the message, so no base handling has happened for it.
  bool LookupMessage(fw::TMessage& msg) override {
    if (msg.Message == ThrowOn) throw std::runtime_error("handler failed");
    return fw::TFrameWindow::LookupMessage(msg);
  }

 private:
  UINT ThrowOn;
};

// WM_CREATE is sent while the native creation call is still running. The exception must reach the
// caller of Create as itself, not as a plain false.
TEST_F(WindowTest, AnExceptionInACreationMessageComesOutOfCreate) {
  TThrowingWindow window(WM_CREATE);
  EXPECT_THROW(window.Create(), std::runtime_error);
}

TEST_F(WindowTest, AnExceptionInADispatchedMessageComesOutOfTheMessageLoop) {
  constexpr UINT Failing = WM_APP + 3;
  TThrowingWindow window(Failing);
  ASSERT_TRUE(window.Create());
  // Keeps a loop that neither throws nor goes idle again from hanging the run: after ten seconds
  // it posts a quit, RunLoop returns, and the expectation fails.
  win32_test::TWatchdog watchdog;
  win32_test::TScriptedApp app;
  // The message is posted from the first idle step, so the running loop dispatches it. Were the
  // exception lost, the next idle step would find the script at its end and quit.
  app.Script = {[&](long) {
    PostMessageA(ToHwnd(window.GetHandle()), Failing, 0, 0);
    return true;
  }};
  EXPECT_THROW(app.RunLoop(), std::runtime_error);
}

}  // namespace
