// "/c" through the program's entry: the real configuration dialog runs
// modally, owned by the "Desktop" dialog window when there is one, and the
// process ends with status 0 however the dialog was closed, with no saver
// window and no frame. (The dialog object is destroyed before the alias of
// its owner: the other order deletes it twice, which the sanitised build
// reports.)
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "framework/constants.h"
#include "framework/startup.h"
#include "res/resource.h"
#include "tests/support/headless_dialog_fixture.h"

namespace {

enum class Close { Ok, Enter, Cancel, Escape, CloseBox };

struct ModeCase {
  const char* Name;
  bool DesktopExists;
  Close How;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.Name; }

const ModeCase ModeCases[] = {
    {"OkWithDesktop", true, Close::Ok},         {"OkWithoutDesktop", false, Close::Ok},
    {"EnterWithDesktop", true, Close::Enter},   {"CancelWithDesktop", true, Close::Cancel},
    {"CancelWithoutDesktop", false, Close::Cancel}, {"EscapeWithDesktop", true, Close::Escape},
    {"EscapeWithoutDesktop", false, Close::Escape}, {"CloseBoxWithDesktop", true, Close::CloseBox},
    {"CloseBoxWithoutDesktop", false, Close::CloseBox},
};

bool IsOk(Close how) { return how == Close::Ok || how == Close::Enter; }

class ConfigurationModeDialog : public HeadlessDialogTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ConfigurationModeDialog, RunsTheDialogAndEndsWithZero) {
  const ModeCase& c = GetParam();
  // Another dialog window must not be taken for the owner.
  fw::headless::CreateTopLevelDialogWindow("Affichage");
  const fw::WindowHandle desktop = c.DesktopExists ? fw::headless::CreateTopLevelDialogWindow("Desktop") : nullptr;
  const std::size_t windowsBefore = fw::headless::Windows().size();

  std::optional<fw::headless::DialogInfo> seen;
  bool visible = false;
  WhenWaiting([&] {
    seen = fw::headless::CurrentDialog();
    if (const auto* info = fw::headless::FindWindowInfo(seen->Handle)) visible = info->Visible;
    fw::headless::TypeControlText(IDC_NOMBRE, "12");
    switch (c.How) {
      case Close::Ok: fw::headless::PressButton(fw::Id::Ok); break;
      case Close::Enter: fw::headless::PressEnter(); break;
      case Close::Cancel: fw::headless::PressButton(fw::Id::Cancel); break;
      case Close::Escape: fw::headless::PressEscape(); break;
      case Close::CloseBox: fw::headless::ClickCloseBox(); break;
    }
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
  EXPECT_EQ(runs[0].Result, IsOk(c.How) ? fw::Id::Ok : fw::Id::Cancel);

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
  if (IsOk(c.How)) {
    EXPECT_NE(ReadProfile().find("Nombre=12"), std::string::npos);
  } else {
    EXPECT_FALSE(ProfileExists());
  }
}

INSTANTIATE_TEST_SUITE_P(Closes, ConfigurationModeDialog, ::testing::ValuesIn(ModeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
