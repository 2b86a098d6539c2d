// The binding seam the dialog procedure builds on: a dialog window's
// default processing is left to the dialog manager, and a delivery says
// whether default processing was reached for that very message.
#include <gtest/gtest.h>

#include <string>

#include "framework/system.h"
#include "framework/win32/window_binding.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

using fw::win32::WindowKind;

// Numbers from WM_APP upwards are left to applications, so the system controls used here give them
// no meaning of their own.
constexpr UINT Handled = WM_APP + 10;
constexpr UINT NestedSetText = WM_APP + 11;
constexpr UINT AsksForDefault = WM_APP + 12;

// Its table has one handler for each way a delivery can go: answered here, answered here after a
// nested delivery, and passed on to default processing by the handler. WM_SETTEXT is left out of
// the table on purpose, as the message no handler names.
class TProbe : public fw::TWindow {
 public:
  TProbe() : fw::TWindow(nullptr, "probe", nullptr) {}
  bool NestedReachedDefault = false;

 protected:
  bool LookupMessage(fw::TMessage& msg) override;
  void EvHandled(fw::TMessage& msg) { msg.Result = 7; }
  // Delivers a second message to the same window while the first is still being handled. The inner
  // one reaches default processing and the outer one doesn't, so a single flag kept per window,
  // and not per delivery, would give the wrong answer for the outer message.
  void EvNestedSetText(fw::TMessage& msg) {
    const auto nested = fw::win32::DeliverMessage(*this, fw::win32::ToHwnd(msg.Window), WM_SETTEXT, 0,
                                                  reinterpret_cast<LPARAM>("nested"));
    NestedReachedDefault = nested.ReachedDefault;
    msg.Result = 7;
  }
  void EvAsksForDefault(fw::TMessage& msg) { DefaultProcessing(msg); }

 private:
  static const fw::MessageEntry<TProbe> Messages[];
};
const fw::MessageEntry<TProbe> TProbe::Messages[] = {
    {Handled, &TProbe::EvHandled},
    {NestedSetText, &TProbe::EvNestedSetText},
    {AsksForDefault, &TProbe::EvAsksForDefault},
};
// The table is asked first, and the base class sees just the messages without an entry in it.
bool TProbe::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || fw::TWindow::LookupMessage(msg);
}

struct TDeliveryCase {
  const char* Name;
  WindowKind Kind;
  UINT Message;
  // Speaks of the outer message alone; what became of the nested one is kept in
  // TProbe::NestedReachedDefault.
  bool ExpectReachedDefault;
  // The window's text afterwards: DefWindowProc ran for WM_SETTEXT only
  // for an ordinary window.
  const char* ExpectText;
  friend void PrintTo(const TDeliveryCase& c, std::ostream* os) { *os << c.Name; }
};

class DeliveryTest : public win32_test::TDrainedQueue, public ::testing::TestWithParam<TDeliveryCase> {
 protected:
  void SetUp() override {
    // A dialog-class window, or a plain one; neither has the framework's
    // window procedure, so only DeliverMessage reaches the object.
    const char* className = GetParam().Kind == WindowKind::Dialog ? "#32770" : "STATIC";
    Handle = CreateWindowExA(0, className, "before", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(Handle, nullptr);
    fw::win32::BindWindow(Handle, Probe, GetParam().Kind);
  }
  // Unbinding comes first, so the probe no longer holds the handle when the window is destroyed,
  // nor later when the probe itself goes.
  void TearDown() override {
    fw::win32::UnbindWindow(Handle);
    DestroyWindow(Handle);
  }
  // WM_GETTEXT goes to the control's own window procedure and not through DeliverMessage, so
  // reading the text can't disturb the probe or the result being checked.
  std::string Text() const {
    char text[32] = {};
    GetWindowTextA(Handle, text, sizeof text);
    return text;
  }

  TProbe Probe;
  HWND Handle = nullptr;
};

TEST_P(DeliveryTest, ReportsWhetherThisMessageReachedDefaultProcessing) {
  const TDeliveryCase& c = GetParam();
  const LPARAM text = reinterpret_cast<LPARAM>("after");
  // Just WM_SETTEXT takes a pointer in its last parameter; the other messages get 0.
  const auto delivery = fw::win32::DeliverMessage(Probe, Handle, c.Message, 0, c.Message == WM_SETTEXT ? text : 0);
  EXPECT_EQ(delivery.ReachedDefault, c.ExpectReachedDefault);
  EXPECT_EQ(Text(), c.ExpectText);
  if (c.Message == Handled || c.Message == NestedSetText) {
    EXPECT_EQ(delivery.Result, 7);
  }
  if (c.Message == NestedSetText) {
    EXPECT_TRUE(Probe.NestedReachedDefault);
  }
  // DefWindowProc answers TRUE to a WM_SETTEXT it carries out, so a result of 0 together with the
  // unchanged text shows that it was not called.
  if (c.Kind == WindowKind::Dialog && c.ExpectReachedDefault) {
    EXPECT_EQ(delivery.Result, 0) << "the dialog manager, not DefWindowProc, answers";
  }
  // Handling a message, nested or not, must leave both the binding and the window's kind as they
  // were.
  EXPECT_EQ(Probe.GetHandle(), fw::win32::FromHwnd(Handle));
  EXPECT_EQ(fw::win32::IsDialogWindow(Handle), c.Kind == WindowKind::Dialog);
}

// The nested cases show why the flag and the text are checked apart. In the ordinary window the
// outer message reports false, yet the text becomes "nested", because the inner WM_SETTEXT was
// stored; in the dialog window the flag is the same and the text stays "before".
INSTANTIATE_TEST_SUITE_P(
    Kinds, DeliveryTest,
    ::testing::Values(TDeliveryCase{"OrdinaryUnnamed", WindowKind::Ordinary, WM_SETTEXT, true, "after"},
                      TDeliveryCase{"DialogUnnamed", WindowKind::Dialog, WM_SETTEXT, true, "before"},
                      TDeliveryCase{"OrdinaryHandled", WindowKind::Ordinary, Handled, false, "before"},
                      TDeliveryCase{"DialogHandled", WindowKind::Dialog, Handled, false, "before"},
                      TDeliveryCase{"DialogNestedDefaultOnly", WindowKind::Dialog, NestedSetText, false, "before"},
                      TDeliveryCase{"OrdinaryNestedDefaultOnly", WindowKind::Ordinary, NestedSetText, false,
                                    "nested"},
                      TDeliveryCase{"DialogHandlerAsksForDefault", WindowKind::Dialog, AsksForDefault, true,
                                    "before"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The binding goes both ways, from handle to object and from object to handle, and unbinding must
// clear both. The window itself lives on, so the test destroys it.
TEST(WindowBindingTest, UnbindingLetsTheObjectGoOfTheHandle) {
  TProbe probe;
  const HWND handle = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  fw::win32::BindWindow(handle, probe, WindowKind::Ordinary);
  EXPECT_EQ(fw::win32::BoundWindow(handle), &probe);
  fw::win32::UnbindWindow(handle);
  EXPECT_EQ(fw::win32::BoundWindow(handle), nullptr);
  EXPECT_EQ(probe.GetHandle(), nullptr);
  DestroyWindow(handle);
}

// Class and title must both match: the second search has the title of an existing window of
// another class, the third a title no window here has. Neither window is visible, so the search
// must not depend on that.
TEST(FindWindowByAtomTest, FindsATopLevelDialogClassWindowByItsTitleOnly) {
  const char* title = "Orvalie dialog-class probe";
  const HWND dialog = CreateWindowExA(0, "#32770", title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const HWND plain = CreateWindowExA(0, "STATIC", "Orvalie plain probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     nullptr, nullptr);
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, title), fw::win32::FromHwnd(dialog));
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Orvalie plain probe"), nullptr);
  EXPECT_EQ(fw::FindWindowByAtom(fw::DialogClassAtom, "Orvalie no such window"), nullptr);
  DestroyWindow(plain);
  DestroyWindow(dialog);
}

}  // namespace
