// Configuration mode: the dialog runs modally, owned by the "Desktop"
// dialog window when one exists, and is destroyed before its owner's alias;
// no saver window is made and no frame runs.

#include <string>

#include "shell_fixture.h"
#include "test_apps.h"

namespace {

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
