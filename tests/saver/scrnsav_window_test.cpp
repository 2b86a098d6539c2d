// TScrnSavWindow on the headless platform: its message table, its class
// and placement, and the cursor it hides.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/constants.h"
#include "framework/gdi.h"
#include "framework/headless/headless.h"
#include "saver/scrnsav_window.h"

namespace {

// Drives a saver window on the headless platform by handing messages straight to the object and
// then reading what the platform recorded. The fixture fixes the desktop and the cursor before any
// window exists, because set-up takes its rectangle and reference point from them. The message
// table runs through one parameterised test; the remaining tests cover repeated closes, the
// registered class, the placement and the cursor count. Mouse positions are given relative to this
// point, so its values can change without touching the table.
constexpr fw::TPoint CursorStart{300, 200};

class SaverWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset comes first so that the desktop size and cursor set next are the ones in force,
    // whatever an earlier test left behind.
    fw::headless::Reset();
    fw::headless::SetDesktopSize(1280, 1024);
    fw::headless::SetCursorPosition(CursorStart);
  }

  void CreateWindow() {
    Window = std::make_unique<TScrnSavWindow>(nullptr, nullptr);
    // A failure here returns only from this helper, not from the test that called it.
    ASSERT_TRUE(Window->Create());
    Handle = Window->GetHandle();
    // Cleared after creation, so that the counts of posted and default-processed messages start
    // from what the test itself delivers.
    fw::headless::ClearLogs();
  }

  void Deliver(std::uint32_t message, fw::WParam wParam, fw::LParam lParam) {
    // The message goes straight to the object and not through a queue, so its effects can be read
    // as soon as this returns.
    fw::TMessage msg{Handle, message, wParam, lParam, 0};
    Window->ReceiveMessage(msg);
  }

  int ClosesPosted() const {
    int count = 0;
    for (const auto& posted : fw::headless::PostedMessages()) {
      // Other posted messages are passed over. Each close found must also be addressed to this
      // window with both parameters zero, so counting checks the content as well.
      if (posted.Message != fw::Wm::Close) continue;
      EXPECT_EQ(posted.Window, Handle);
      EXPECT_EQ(posted.wParam, 0u);
      EXPECT_EQ(posted.lParam, 0);
      ++count;
    }
    return count;
  }

  static int DefaultProcessedCount(std::uint32_t message) {
    int count = 0;
    for (const auto& msg : fw::headless::DefaultProcessed())
      if (msg.Message == message) ++count;
    return count;
  }

  std::unique_ptr<TScrnSavWindow> Window;
  // Null until the window is created; a test that calls Create itself must set it before it uses
  // Deliver or ClosesPosted.
  fw::WindowHandle Handle = nullptr;
};

// --- The message table ---------------------------------------------------------

struct MessageCase {
  const char* Name;
  std::uint32_t Message;
  fw::WParam wParam;
  fw::LParam lParam;
  // The two flags are independent: both false means that the window takes the message and does
  // nothing visible with it, as for an activation or the screen-save command.
  bool Closes;
  bool ReachesDefault;
};

// Packs x into the low word and y into the high one: At(0, 0) is 0x00C8012C for (300, 200), and
// At(-1, 0) is 0x00C8012B.
constexpr fw::LParam At(int dx, int dy) { return fw::MakeLParam(CursorStart.x + dx, CursorStart.y + dy); }
// The state is in the low word and the minimised flag in the high one. An inactive minimised
// window therefore gives 0x10000, not 0, and is recognised only if the low word is tested alone.
constexpr fw::WParam ActivateState(std::uint32_t state, bool minimised) { return state | (minimised ? 0x10000u : 0u); }

// The rows pair each sign of the user with its near misses: a move to the same point, a release
// instead of a press, an activation instead of a deactivation. The value 0xF14F is the screen-save
// command 0xF140 with its low four bits set, which the system keeps for itself, so it must be
// treated alike.
const MessageCase MessageCases[] = {
    {"MouseMoveWhereTheCursorStood", fw::Wm::MouseMove, 0, At(0, 0), false, false},
    {"MouseMoveWithAButtonHeldWhereTheCursorStood", fw::Wm::MouseMove, 0x0001, At(0, 0), false, false},
    {"MouseMoveOnePixelRight", fw::Wm::MouseMove, 0, At(1, 0), true, false},
    {"MouseMoveOnePixelLeft", fw::Wm::MouseMove, 0, At(-1, 0), true, false},
    {"MouseMoveOnePixelDown", fw::Wm::MouseMove, 0, At(0, 1), true, false},
    {"MouseMoveOnePixelUp", fw::Wm::MouseMove, 0, At(0, -1), true, false},
    {"LeftButtonDown", fw::Wm::LButtonDown, 0x0001, At(0, 0), true, false},
    {"RightButtonDown", fw::Wm::RButtonDown, 0x0002, At(0, 0), true, false},
    {"MiddleButtonDown", fw::Wm::MButtonDown, 0x0010, At(0, 0), true, false},
    {"ActivateInactive", fw::Wm::Activate, ActivateState(fw::Wa::Inactive, false), 0, true, false},
    {"ActivateInactiveMinimised", fw::Wm::Activate, ActivateState(fw::Wa::Inactive, true), 0, true, false},
    {"ActivateActive", fw::Wm::Activate, ActivateState(fw::Wa::Active, false), 0, false, false},
    {"ActivateActiveMinimised", fw::Wm::Activate, ActivateState(fw::Wa::Active, true), 0, false, false},
    {"ActivateClickActive", fw::Wm::Activate, ActivateState(fw::Wa::ClickActive, false), 0, false, false},
    {"ActivateClickActiveMinimised", fw::Wm::Activate, ActivateState(fw::Wa::ClickActive, true), 0, false, false},
    {"ApplicationDeactivated", fw::Wm::ActivateApp, 0, 0, true, false},
    {"ApplicationActivated", fw::Wm::ActivateApp, 1, 0, false, false},
    {"KeyDown", fw::Wm::KeyDown, fw::Vk::Space, 0x00390001, true, false},
    {"SystemKeyDown", fw::Wm::SysKeyDown, 0x12, 0x20380001, true, false},
    {"ScreenSaveCommand", fw::Wm::SysCommand, fw::Sc::ScreenSave, 0, false, false},
    {"ScreenSaveCommandLowBitsSet", fw::Wm::SysCommand, 0xF14F, 0, false, false},
    {"CloseCommand", fw::Wm::SysCommand, fw::Sc::Close, 0, false, true},
    {"MonitorPowerCommand", fw::Wm::SysCommand, fw::Sc::MonitorPower, 2, false, true},
    {"KeyUp", fw::Wm::KeyUp, fw::Vk::Space, static_cast<fw::LParam>(0xC0390001u), false, true},
    {"Char", fw::Wm::Char, 'a', 0x001E0001, false, true},
    {"LeftButtonUp", fw::Wm::LButtonUp, 0, At(0, 0), false, true},
    {"RightButtonUp", fw::Wm::RButtonUp, 0, At(0, 0), false, true},
    {"MiddleButtonUp", fw::Wm::MButtonUp, 0, At(0, 0), false, true},
    {"MouseWheel", fw::Wm::MouseWheel, 120u << 16, At(0, 0), false, true},
};

class SaverWindowMessageTest : public SaverWindowTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(SaverWindowMessageTest, ClosesOnlyAtTheUsersSign) {
  const MessageCase& c = GetParam();
  CreateWindow();
  Deliver(c.Message, c.wParam, c.lParam);
  // Exactly one close or none, so a handler that posted twice for one message would fail as well.
  EXPECT_EQ(ClosesPosted(), c.Closes ? 1 : 0);
  EXPECT_EQ(DefaultProcessedCount(c.Message), c.ReachesDefault ? 1 : 0);
  // The window's own handlers leave closing to the posted WM_CLOSE.
  if (!c.ReachesDefault) {
    // Checked only for messages kept from default processing, which may itself act on the window,
    // as it does for the close command.
    EXPECT_FALSE(fw::headless::FindWindowInfo(Handle)->Destroyed);
  }
}

INSTANTIATE_TEST_SUITE_P(Messages, SaverWindowMessageTest, ::testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Nothing stops repeats: every qualifying message posts its own WM_CLOSE.
TEST_F(SaverWindowTest, EveryQualifyingMessagePostsItsOwnClose) {
  CreateWindow();
  Deliver(fw::Wm::MouseMove, 0, At(5, 0));
  Deliver(fw::Wm::MouseMove, 0, At(6, 0));
  Deliver(fw::Wm::KeyDown, fw::Vk::Escape, 0);
  // Both moves count, since (305, 200) and (306, 200) each differ from the starting point, and the
  // key adds the third.
  EXPECT_EQ(ClosesPosted(), 3);
}

// The reference point of the mouse test is where the cursor stood when the
// window was set up, not when the object was built.
TEST_F(SaverWindowTest, CursorPositionIsTakenAtSetUp) {
  Window = std::make_unique<TScrnSavWindow>(nullptr, nullptr);
  const fw::TPoint atSetUp{CursorStart.x + 40, CursorStart.y - 30};
  // The cursor moves from (300, 200) to (340, 170) between construction and Create, so the two
  // possible reference points give opposite results below.
  fw::headless::SetCursorPosition(atSetUp);
  ASSERT_TRUE(Window->Create());
  Handle = Window->GetHandle();
  fw::headless::ClearLogs();
  Deliver(fw::Wm::MouseMove, 0, fw::MakeLParam(atSetUp.x, atSetUp.y));
  EXPECT_EQ(ClosesPosted(), 0);
  // The place where the cursor stood at construction now counts as a move away, which rules out
  // the earlier point.
  Deliver(fw::Wm::MouseMove, 0, At(0, 0));
  EXPECT_EQ(ClosesPosted(), 1);
}

// --- Class, style and placement --------------------------------------------------

TEST_F(SaverWindowTest, RegistersTheSaverClass) {
  CreateWindow();
  const fw::TWindowClass* windowClass = fw::headless::RegisteredClass("OWLScreenSaverClass");
  ASSERT_NE(windowClass, nullptr);
  EXPECT_EQ(windowClass->Style, fw::Cs::DblClks | fw::Cs::SaveBits);
  EXPECT_EQ(windowClass->Icon, fw::ClassIcon::None);
  EXPECT_EQ(windowClass->Cursor, fw::ClassCursor::Arrow);
  // With the null brush, erasing the background paints nothing.
  EXPECT_EQ(windowClass->Background, fw::StockNullBrush());
}

TEST_F(SaverWindowTest, IsAHiddenPopupCoveringTheDesktop) {
  CreateWindow();
  const fw::headless::WindowInfo* info = fw::headless::FindWindowInfo(Handle);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ClassName, "OWLScreenSaverClass");
  // Compared as a whole, so an added visible, caption or border bit fails here.
  EXPECT_EQ(info->Style, fw::Ws::Popup);
  EXPECT_EQ(info->ExStyle, 0u);  // WS_EX_APPWINDOW only comes with the main window
  EXPECT_EQ(info->Owner, nullptr);
  EXPECT_FALSE(info->Visible);
  EXPECT_EQ(info->Rect, (fw::TRect{0, 0, 1280, 1024}));
}

// The set-up's one SetWindowPos: over the desktop's rectangle, with no
// insert-after window, keeping the z-order and not activating
// (SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER).
TEST_F(SaverWindowTest, SetUpPlacesTheWindowWithoutZOrderOrActivation) {
  CreateWindow();
  // Read after CreateWindow has called ClearLogs, so this test relies on that call keeping the
  // position requests.
  const auto requests = fw::headless::WindowPositionRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Window, Handle);
  EXPECT_EQ(requests[0].InsertAfter, nullptr);
  EXPECT_EQ(requests[0].X, 0);
  EXPECT_EQ(requests[0].Y, 0);
  EXPECT_EQ(requests[0].Width, 1280);
  EXPECT_EQ(requests[0].Height, 1024);
  // 0x0200 for the owner's z-order, 0x0010 for no activation and 0x0004 for the z-order make
  // 0x0214. The flags for keeping size or position are absent, so the rectangle above takes
  // effect.
  EXPECT_EQ(requests[0].Flags, 0x0214u);
}

// --- The cursor ---------------------------------------------------------------

TEST_F(SaverWindowTest, HidesTheCursorForAsLongAsTheObjectLives) {
  Window = std::make_unique<TScrnSavWindow>(nullptr, nullptr);
  // The platform keeps a count, not a switch, and the cursor shows only while it is 0 or more.
  // Each object takes one off when built and gives it back when destroyed, so two objects nest:
  // -1, -2, -1, 0.
  EXPECT_EQ(fw::headless::CursorShowCount(), -1);  // before any window exists
  EXPECT_TRUE(fw::headless::Windows().empty());
  {
    TScrnSavWindow second(nullptr, "second");
    EXPECT_EQ(fw::headless::CursorShowCount(), -2);
  }
  EXPECT_EQ(fw::headless::CursorShowCount(), -1);
  ASSERT_TRUE(Window->Create());
  // Destroying the window leaves the object alive, and the count must not move until the object
  // itself goes; giving it back in both places would end at 1.
  Window->Destroy();
  EXPECT_EQ(fw::headless::CursorShowCount(), -1);
  Window.reset();
  EXPECT_EQ(fw::headless::CursorShowCount(), 0);
}

}  // namespace
