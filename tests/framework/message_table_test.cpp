// Message tables: the most derived class's table first, then the base's,
// then default processing; WM_COMMAND entries answer their own id.
#include <string>
#include <vector>

#include "framework/frame_window.h"
#include "framework/system.h"
#include "tests/support/headless_fixture.h"

namespace {

using fwtest::HeadlessTest;
namespace headless = fw::headless;

// Sends messages straight to a window with a three-level class chain and checks which level
// answered. DerivedWindow looks in its own table, then hands the message to BaseWindow, which
// looks in its table and then hands it to TFrameWindow. The handlers append their names to one
// shared list, and the headless backend logs what reached default processing. The table test
// empties both records after creating its window, sends one message, and then compares both.
constexpr int BaseCommand = 10;
constexpr int DerivedCommand = 20;
constexpr int UnknownCommand = 30;

// One list for all windows and tests of this program. It is not emptied between tests, so a test
// that reads it must clear it first.
std::vector<std::string>& Handled() {
  static std::vector<std::string> handled;
  return handled;
}

class BaseWindow : public fw::TFrameWindow {
 public:
  BaseWindow() : fw::TFrameWindow(nullptr, "tables") {}

 protected:
  bool LookupMessage(fw::TMessage& msg) override;
  void BaseKey(fw::TMessage&) { Handled().push_back("base key"); }
  void BaseChar(fw::TMessage&) { Handled().push_back("base char"); }
  void BaseCmd(fw::TMessage&) { Handled().push_back("base command"); }
  void BaseSize(fw::TMessage&) { Handled().push_back("base size"); }

 private:
  static const fw::MessageEntry<BaseWindow> Messages[];
};

// The third value of an entry is the command id; entries for other messages leave it out.
const fw::MessageEntry<BaseWindow> BaseWindow::Messages[] = {
    {fw::Wm::KeyDown, &BaseWindow::BaseKey},
    {fw::Wm::Char, &BaseWindow::BaseChar},
    {fw::Wm::Command, &BaseWindow::BaseCmd, BaseCommand},
    {fw::Wm::Size, &BaseWindow::BaseSize},
};

// The || stops at the first level that handles the message, so the order of the operands is the
// order of precedence.
bool BaseWindow::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || fw::TFrameWindow::LookupMessage(msg);
}

class DerivedWindow : public BaseWindow {
 protected:
  bool LookupMessage(fw::TMessage& msg) override;
  void DerivedKey(fw::TMessage& msg) {
    Handled().push_back("derived key");
    // Differs from the 0 the message starts with, so a test can tell that the handler's result
    // came through.
    msg.Result = 7;
  }
  void DerivedCmd(fw::TMessage&) { Handled().push_back("derived command"); }
  void DerivedClose(fw::TMessage&) { Handled().push_back("derived close"); }

 private:
  // Has the same name as the base's table: inside each class's LookupMessage the plain name means
  // that class's own.
  static const fw::MessageEntry<DerivedWindow> Messages[];
};

// Both classes have a Command entry, but with different ids. A command 10 finds no match here (20)
// and goes on to the base's table.
const fw::MessageEntry<DerivedWindow> DerivedWindow::Messages[] = {
    {fw::Wm::KeyDown, &DerivedWindow::DerivedKey},
    {fw::Wm::Command, &DerivedWindow::DerivedCmd, DerivedCommand},
    {fw::Wm::Close, &DerivedWindow::DerivedClose},
};

// Must go on to BaseWindow, not TFrameWindow: otherwise Char, Size and command 10 would miss the
// base's handlers.
bool DerivedWindow::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || BaseWindow::LookupMessage(msg);
}

struct TableCase {
  const char* Name;
  std::uint32_t Message;
  fw::WParam wParam;
  const char* ExpectedHandler;  // null: default processing
};

class MessageTableTest : public HeadlessTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(MessageTableTest, TheFirstTableThatNamesTheMessageHandlesIt) {
  const TableCase& c = GetParam();
  DerivedWindow window;
  ASSERT_TRUE(window.Create());
  // Whatever was recorded while the window was created must not count, so both records are emptied
  // only now.
  Handled().clear();
  headless::ClearLogs();

  fw::TMessage msg{window.GetHandle(), c.Message, c.wParam, 0, 0};
  window.ReceiveMessage(msg);

  const auto defaults = headless::DefaultProcessed();
  if (c.ExpectedHandler) {
    // Compares the whole list, so a second handler running for the same message fails the test
    // too.
    EXPECT_EQ(Handled(), std::vector<std::string>{c.ExpectedHandler});
    EXPECT_EQ(fwtest::CountOf(defaults, c.Message), 0);
  } else {
    EXPECT_TRUE(Handled().empty());
    // Stops the test here if the log is empty, because the next lines read its first entry.
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0].Message, c.Message);
    EXPECT_EQ(defaults[0].wParam, c.wParam);
  }
}

// CommandIdInLowWord sends 65546, which is 1 in the high word and 10 in the low word; only the low
// word is compared with the entry's id, so the base's command handler runs.
INSTANTIATE_TEST_SUITE_P(
    Precedence, MessageTableTest,
    ::testing::Values(TableCase{"DerivedOverridesBase", fw::Wm::KeyDown, 0, "derived key"},
                      TableCase{"BaseWhenDerivedHasNone", fw::Wm::Char, 0, "base char"},
                      TableCase{"BaseBeforeFrameWindow", fw::Wm::Size, 0, "base size"},
                      TableCase{"DerivedBeforeTWindowClose", fw::Wm::Close, 0, "derived close"},
                      TableCase{"NamedByNoTable", fw::Wm::KeyUp, 0, nullptr},
                      TableCase{"CommandOfDerived", fw::Wm::Command, DerivedCommand, "derived command"},
                      TableCase{"CommandOfBase", fw::Wm::Command, BaseCommand, "base command"},
                      TableCase{"CommandIdInLowWord", fw::Wm::Command, (1u << 16) | BaseCommand, "base command"},
                      TableCase{"CommandOfNoTable", fw::Wm::Command, UnknownCommand, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HeadlessTest, AHandlersResultIsTheMessagesResult) {
  DerivedWindow window;
  ASSERT_TRUE(window.Create());
  fw::TMessage msg{window.GetHandle(), fw::Wm::KeyDown, 0, 0, 0};
  EXPECT_EQ(window.ReceiveMessage(msg), 7);
}

TEST_F(HeadlessTest, TheFrameWindowRecordsTheRestoredSizeAndPassesWmSizeOn) {
  fwtest::RecordingWindow window;
  window.Attr.Style = fw::Ws::Popup;
  ASSERT_TRUE(window.Create());
  // Leaves only the size message caused by the move below to be counted.
  headless::ClearLogs();
  ASSERT_TRUE(fw::SetWindowPosition(window.GetHandle(), nullptr, 5, 6, 300, 200, fw::Swp::NoZOrder));
  EXPECT_EQ(window.Attr.W, 300);
  EXPECT_EQ(window.Attr.H, 200);
  EXPECT_EQ(fwtest::CountOf(headless::DefaultProcessed(), fw::Wm::Size), 1);

  // Only a restored size is recorded: it is read from the window rectangle.
  for (const std::uint32_t type : {fw::SizeType::Minimized, fw::SizeType::Maximized, fw::SizeType::Restored}) {
    // A marker width: it stays 1 unless the handler records a size.
    window.Attr.W = 1;
    // The message claims 10 by 10 while the window is still 300 wide, so getting 300 back shows
    // that the width was not taken from lParam.
    fw::TMessage msg{window.GetHandle(), fw::Wm::Size, type, fw::MakeLParam(10, 10), 0};
    window.ReceiveMessage(msg);
    EXPECT_EQ(window.Attr.W, type == fw::SizeType::Restored ? 300 : 1) << "size type " << type;
  }
}

}  // namespace
