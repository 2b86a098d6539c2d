// Configuration mode ("/c"). Through the program's entry the real
// configuration dialog runs modally, owned by the "Desktop" dialog window
// when there is one, and the process ends with status 0 however the dialog
// was closed, with no saver window and no frame. (The dialog object is
// destroyed before the alias of its owner: the other order deletes it
// twice, which the sanitised build reports.) The shell alone, over a dialog
// that records its run, also when its factory makes no dialog: the dialog
// runs alone and is gone when the run method returns, and the idle hooks
// advance no frame.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "framework/constants.h"
#include "framework/startup.h"
#include "res/resource.h"
#include "shell_fixture.h"
#include "test_apps.h"
#include "tests/support/dialog_close_cases.h"
#include "tests/support/headless_dialog_fixture.h"

namespace {

// A way of closing the dialog, and whether a "Desktop" window exists.
using ModeCase = std::tuple<dialog_close::Row<>, bool>;

std::string ModeCaseName(const ::testing::TestParamInfo<ModeCase>& info) {
  return std::get<0>(info.param).Name + (std::get<1>(info.param) ? "WithDesktop" : "WithoutDesktop");
}

class ConfigurationModeDialog : public HeadlessDialogTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ConfigurationModeDialog, RunsTheDialogAndEndsWithZero) {
  const auto& [close, desktopExists] = GetParam();
  // Another dialog window must not be taken for the owner.
  fw::headless::CreateTopLevelDialogWindow("Affichage");
  const fw::WindowHandle desktop = desktopExists ? fw::headless::CreateTopLevelDialogWindow("Desktop") : nullptr;
  const std::size_t windowsBefore = fw::headless::Windows().size();

  std::optional<fw::headless::DialogInfo> seen;
  bool visible = false;
  WhenWaiting([&] {
    seen = fw::headless::CurrentDialog();
    if (const auto* info = fw::headless::FindWindowInfo(seen->Handle)) visible = info->Visible;
    fw::headless::TypeControlText(IDC_NOMBRE, "12");
    close.Perform();
  });

  fw::RecordStartup(nullptr, fw::Sw::ShowDefault, "/c");
  char program[] = "Orvalie.scr";
  char option[] = "/c";
  char* argv[] = {program, option, nullptr};
  EXPECT_EQ(fw::RunSaverMain(2, argv), 0);

  // The dialog ran once, from its template, owned as it should be.
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->TemplateName, "IDD_CONFIGURE");
  EXPECT_EQ(seen->Owner, desktop);
  EXPECT_TRUE(visible);
  EXPECT_EQ(seen->Controls.size(), 20u);
  EXPECT_EQ(fw::headless::ControlText(IDC_NOMBRE), "") << "no dialog runs any more";
  const auto runs = fw::headless::DialogRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].Owner, desktop);
  EXPECT_EQ(runs[0].Result, close.Result());

  // Its window is gone, the owner's is not, and nothing else was made:
  // no saver window, so no frame, and the message loop never ran.
  const fw::headless::WindowInfo* dialogWindow = fw::headless::FindWindowInfo(seen->Handle);
  ASSERT_NE(dialogWindow, nullptr);
  EXPECT_TRUE(dialogWindow->Destroyed);
  EXPECT_EQ(dialogWindow->Owner, desktop);
  if (desktop) {
    EXPECT_FALSE(fw::headless::FindWindowInfo(desktop)->Destroyed);
  }
  EXPECT_EQ(fw::headless::Windows().size(), windowsBefore + 1);
  EXPECT_EQ(fw::headless::RegisteredClass("OWLScreenSaverClass"), nullptr);
  EXPECT_FALSE(fw::headless::QuitPosted());
  EXPECT_EQ(fw::headless::CursorShowCount(), 0);

  // Only OK wrote the profile.
  if (close.Confirms) {
    EXPECT_NE(ReadProfile().find("Nombre=12"), std::string::npos);
  } else {
    EXPECT_FALSE(ProfileExists());
  }
}

INSTANTIATE_TEST_SUITE_P(Closes, ConfigurationModeDialog,
                         ::testing::Combine(::testing::ValuesIn(HeadlessDialogTest::CloseRows()), ::testing::Bool()),
                         ModeCaseName);

struct ConfigurationCase {
  const char* Name;
  bool DesktopWindowExists;
  bool FactoryMakesDialog;
};

const ConfigurationCase ConfigurationCases[] = {
    {"OwnedByDesktop", true, true},
    {"NoDesktopWindow", false, true},
    {"NoDialogWithDesktop", true, false},
    {"NoDialogNoDesktop", false, false},
};

class ConfigurationModeTest : public ShellTest, public ::testing::WithParamInterface<ConfigurationCase> {};

TEST_P(ConfigurationModeTest, RunsTheDialogAloneAndEndsWithZero) {
  const ConfigurationCase& c = GetParam();
  // Another dialog window must not be taken for the owner.
  fw::headless::CreateTopLevelDialogWindow("Display Properties");
  const fw::WindowHandle desktop = c.DesktopWindowExists ? fw::headless::CreateTopLevelDialogWindow("Desktop") : nullptr;
  const std::size_t windowsBefore = fw::headless::Windows().size();
  StartWith("/c");

  int status = -1;
  TShellRecord record;
  {
    TBaseShell app(c.FactoryMakesDialog);
    status = app.RunChosenMode();
    record = app.Record;
    EXPECT_TRUE(app.ConfigMode);
    EXPECT_EQ(app.SaverWindow, nullptr);
    // The dialog is gone as soon as the run method returns.
    EXPECT_EQ(record.DialogsDestroyed, c.FactoryMakesDialog ? 1 : 0);
  }

  EXPECT_EQ(status, 0);
  EXPECT_EQ(record.DialogRuns, c.FactoryMakesDialog ? 1 : 0);
  if (c.FactoryMakesDialog && c.DesktopWindowExists) {
    ASSERT_NE(record.DialogParentAtRun, nullptr);
    EXPECT_TRUE(record.DialogParentWasAlias);
    EXPECT_EQ(record.DialogOwnerAtRun, desktop);
    EXPECT_EQ(record.DialogParentModule, nullptr);
  } else {
    EXPECT_EQ(record.DialogParentAtRun, nullptr);
  }
  // Destroying the alias leaves the "Desktop" window in place.
  if (desktop) {
    const fw::headless::WindowInfo* info = fw::headless::FindWindowInfo(desktop);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->Destroyed);
  }
  EXPECT_FALSE(record.SaverWindowCreated);
  EXPECT_EQ(fw::headless::Windows().size(), windowsBefore);
  EXPECT_EQ(fw::headless::RegisteredClass("OWLScreenSaverClass"), nullptr);
  EXPECT_EQ(record.Frames, 0);
  EXPECT_EQ(fw::headless::CursorShowCount(), 0);
  EXPECT_FALSE(fw::headless::QuitPosted());
}

INSTANTIATE_TEST_SUITE_P(Owners, ConfigurationModeTest, ::testing::ValuesIn(ConfigurationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The idle hooks never advance a frame in configuration mode, however much
// or little time has passed.
TEST_F(ShellTest, IdleHooksDoNothingInConfigurationMode) {
  fw::headless::SetTickCount(5000);
  TBaseShell base;
  TCutOffShell cutOff;
  base.SetUpMainWindow();
  cutOff.SetUpMainWindow();
  base.ConfigMode = true;
  cutOff.ConfigMode = true;
  for (const std::uint32_t later : {0u, 30u, 51u, 1000u, 0x80000000u}) {
    fw::headless::SetTickCount(5000 + later);
    EXPECT_FALSE(base.IdleStep(0));
    EXPECT_FALSE(cutOff.IdleStep(0));
  }
  EXPECT_EQ(base.Record.Frames, 0);
  EXPECT_EQ(cutOff.Record.Frames, 0);
  EXPECT_EQ(base.LastFrameTick, 5000u);
  EXPECT_EQ(cutOff.LastFrameTick, 5000u);
  // Nor do they tell the loop when they are next due: there is no frame to come.
  EXPECT_TRUE(fw::headless::NothingDueBeforeTicks().empty());
}

}  // namespace
