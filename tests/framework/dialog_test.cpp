// The framework's dialog class on the headless platform: the set-up hook
// during WM_INITDIALOG, the close hook for OK only, the owner, and the
// controls' texts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/dialog.h"
#include "framework/system.h"
#include "res/resource.h"
#include "tests/support/dialog_close_cases.h"
#include "tests/support/headless_dialog_fixture.h"

namespace {

// Runs each dialog to its end inside Execute, driven by a script handed to WhenWaiting beforehand
// and run once the dialog waits for input. The script presses the buttons and copies what it sees
// into the test's locals, and the checks follow when Execute has returned. The probe notes in its
// public fields how often the set-up hook ran, whether it could reach a control, and which codes
// the close hook received. A script therefore has to be registered before Execute and has to end
// the dialog itself.
class TProbeDialog : public fw::TDialog {
 public:
  using fw::TDialog::TDialog;

  void CloseWindow(int retValue) override {
    CloseHookCodes.push_back(retValue);
    fw::TDialog::CloseWindow(retValue);
  }

  int SetUps = 0;
  // Starts false, so a set-up hook that never runs fails the check as well.
  bool ControlsExistedAtSetUp = false;
  std::vector<int> CloseHookCodes;

 protected:
  void SetupWindow() override {
    ++SetUps;
    // The controls exist: what the hook writes is there when the user looks.
    SetItemText(IDC_VITESSE, "set up");
    // Room for the six letters of "set up" and the final null, so a cut text can't be the reason
    // for a mismatch.
    char text[16];
    GetItemText(IDC_VITESSE, text, sizeof text);
    ControlsExistedAtSetUp = std::string(text) == "set up";
  }
};

class DialogCloseTest : public HeadlessDialogTest, public ::testing::WithParamInterface<dialog_close::Row<>> {};

TEST_P(DialogCloseTest, EndsWithItsCodeAndRunsTheCloseHookForOkOnly) {
  const dialog_close::Row<>& c = GetParam();
  std::string shownAtFirstWait;
  WhenWaiting([&] {
    shownAtFirstWait = fw::headless::ControlText(IDC_VITESSE);
    c.Perform();
  });
  TProbeDialog dialog(nullptr, "IDD_CONFIGURE", nullptr);
  EXPECT_EQ(dialog.Execute(), c.Result());
  EXPECT_EQ(dialog.SetUps, 1);
  EXPECT_TRUE(dialog.ControlsExistedAtSetUp);
  EXPECT_EQ(shownAtFirstWait, "set up");
  EXPECT_EQ(dialog.CloseHookCodes, c.Confirms ? std::vector<int>{fw::Id::Ok} : std::vector<int>{});
  // The window is destroyed and the object let go of it.
  EXPECT_EQ(dialog.GetHandle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogCloseTest, ::testing::ValuesIn(HeadlessDialogTest::CloseRows()),
                         dialog_close::RowName());

class DialogTest : public HeadlessDialogTest {};

TEST_F(DialogTest, WithoutParentTheDialogHasNoOwner) {
  // Begins as a value that isn't null, so the null expected at the end can only come from the
  // script.
  fw::WindowHandle owner = reinterpret_cast<fw::WindowHandle>(1);
  WhenWaiting([&] {
    owner = fw::headless::CurrentDialog()->Owner;
    fw::headless::PressEscape();
  });
  TProbeDialog dialog(nullptr, "IDD_CONFIGURE", nullptr);
  dialog.Execute();
  EXPECT_EQ(owner, nullptr);
}

// The parent may be an alias of a window found by FindWindow: the dialog
// is owned by that window, and the alias destroys neither it nor the
// window it stands for when the dialog has gone first.
TEST_F(DialogTest, AliasParentOwnsTheDialog) {
  const fw::WindowHandle desktop = fw::headless::CreateTopLevelDialogWindow("Desktop");
  const fw::WindowHandle found = fw::FindWindowByAtom(fw::DialogClassAtom, "Desktop");
  ASSERT_EQ(found, desktop);
  auto alias = std::make_unique<fw::TWindow>(found, nullptr);
  auto dialog = std::make_unique<TProbeDialog>(nullptr, "IDD_CONFIGURE", nullptr);
  // The dialog was built without a parent, so its owner has to come from the parent it has when
  // Execute runs.
  dialog->SetParent(alias.get());
  EXPECT_EQ(dialog->GetParent(), alias.get());

  fw::WindowHandle owner = nullptr;
  fw::WindowHandle dialogWindow = nullptr;
  WhenWaiting([&] {
    owner = fw::headless::CurrentDialog()->Owner;
    dialogWindow = fw::headless::CurrentDialog()->Handle;
    fw::headless::PressButton(fw::Id::Ok);
  });
  EXPECT_EQ(dialog->Execute(), fw::Id::Ok);
  EXPECT_EQ(owner, desktop);
  // Looks the dialog's window up again after Execute, by the handle saved during the run.
  EXPECT_EQ(fw::headless::FindWindowInfo(dialogWindow)->Owner, desktop);

  // The dialog goes first because it still points to the alias as its parent.
  dialog.reset();
  alias.reset();
  EXPECT_FALSE(fw::headless::FindWindowInfo(desktop)->Destroyed);
}

// Reading a control copies at most size - 1 characters; the control itself
// holds the whole text.
TEST_F(DialogTest, ControlTextIsCutToTheBuffer) {
  const std::string longText(40000, 'x');
  std::string readWithTen, readWithOne, readWithLarge, heldWhole;
  char sentinel = 0;
  class TReader : public TProbeDialog {
   public:
    using TProbeDialog::TProbeDialog;
    // Reads through a buffer one character longer than the size it reports, filled with '#'. With
    // size 10 there are 11 characters: nine of text at 0 to 8, the null at 9, and the '#' at 10
    // that must survive.
    std::string Read(int size) {
      std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '#');
      GetItemText(IDC_NOMBRE, buffer.data(), size);
      // Kept in a field because the buffer is gone once Read returns.
      Beyond = buffer[static_cast<std::size_t>(size)];
      return buffer.data();
    }
    char Beyond = 0;
  } dialog(nullptr, "IDD_CONFIGURE", nullptr);
  WhenWaiting([&] {
    fw::headless::TypeControlText(IDC_NOMBRE, "1234567890abc");
    readWithTen = dialog.Read(10);
    // Taken at once, as the next Read overwrites Beyond.
    sentinel = dialog.Beyond;
    // A size of 1 leaves room for the null alone, hence the empty text.
    readWithOne = dialog.Read(1);
    fw::headless::TypeControlText(IDC_NOMBRE, longText);
    // 50000 is more than the 40000 characters typed, so here nothing may be cut.
    readWithLarge = dialog.Read(50000);
    heldWhole = fw::headless::ControlText(IDC_NOMBRE);
    fw::headless::PressEscape();
  });
  dialog.Execute();
  EXPECT_EQ(readWithTen, "123456789");
  EXPECT_EQ(sentinel, '#') << "nothing is written past the buffer";
  EXPECT_EQ(readWithOne, "");
  EXPECT_EQ(readWithLarge, longText);
  EXPECT_EQ(heldWhole, longText);
}

TEST_F(DialogTest, MissingTemplateRunsNothing) {
  // Counted beforehand, so the check holds whatever windows exist already.
  const std::size_t windowsBefore = fw::headless::Windows().size();
  TProbeDialog dialog(nullptr, "IDD_NOWHERE", nullptr);
  EXPECT_EQ(dialog.Execute(), -1);
  EXPECT_EQ(dialog.SetUps, 0);
  EXPECT_EQ(fw::headless::Windows().size(), windowsBefore);
  EXPECT_EQ(fw::headless::WaitCount(), 0);
}

// The running dialog shows its template's controls, and its window is a
// visible window of the dialog class with the template's caption.
TEST_F(DialogTest, RunningDialogShowsItsTemplate) {
  // Both hold copies, which stay readable after the dialog has closed, and stay empty if the
  // script never runs.
  std::optional<fw::headless::DialogInfo> seen;
  std::optional<fw::headless::WindowInfo> window;
  WhenWaiting([&] {
    seen = fw::headless::CurrentDialog();
    window = *fw::headless::FindWindowInfo(seen->Handle);
    fw::headless::PressEscape();
  });
  TProbeDialog dialog(nullptr, "IDD_CONFIGURE", nullptr);
  dialog.Execute();
  ASSERT_TRUE(seen && window);
  const fw::headless::DialogTemplate* dialogTemplate = fw::headless::FindDialogTemplate("IDD_CONFIGURE");
  // Stops the test on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(seen->Controls.size(), dialogTemplate->ControlCount);
  for (std::size_t i = 0; i < seen->Controls.size(); ++i) {
    const auto& control = seen->Controls[i];
    const auto& fromTemplate = dialogTemplate->Controls[i];
    EXPECT_EQ(control.Id, fromTemplate.Id);
    EXPECT_EQ(control.ClassName, fromTemplate.ClassName);
    EXPECT_EQ(control.Style, fromTemplate.Style);
    EXPECT_EQ(control.Rect, (fw::TRect{fromTemplate.X, fromTemplate.Y, fromTemplate.X + fromTemplate.Cx,
                                       fromTemplate.Y + fromTemplate.Cy}));
    // The set-up hook has replaced this control's text with "set up", so the template's text no
    // longer applies.
    if (control.Id != IDC_VITESSE) {
      EXPECT_EQ(control.Text, fromTemplate.Text);
    }
  }
  EXPECT_EQ(seen->Caption, "\u00C9cran de veille Orvalie");
  EXPECT_EQ(window->ClassName, "#32770");
  EXPECT_TRUE(window->IsDialog);
  EXPECT_TRUE(window->Visible);
  EXPECT_EQ(window->Title, seen->Caption);
  EXPECT_EQ(window->Style, dialogTemplate->Style);
  EXPECT_FALSE(window->Rect.IsEmpty());
}

}  // namespace
