// How a saver run ends: the loop's quit code is the run's result whatever
// it is, the two applications' factories make their windows, and every
// way out gives the cursor back.
#include <stdexcept>
#include <string>

#include "app/my_scrnsav_app.h"
#include "framework/backend.h"
#include "framework/startup.h"
#include "leaves/anim_window.h"
#include "shell_fixture.h"
#include "test_apps.h"

namespace {

// Returns a copy of the first window of the saver's class, or a default record with a null handle
// when there is none. Closed windows stay listed, marked destroyed, so the tests can still read
// title and style after the run has ended.
fw::headless::WindowInfo SaverWindowInfo() {
  for (const auto& info : fw::headless::Windows())
    if (info.ClassName == "OWLScreenSaverClass") return info;
  return {};
}

class QuitCodeTest : public ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitCodeTest, IsWhatTheSaverModeReturns) {
  const int code = GetParam();
  // The handler may be called again before the loop takes the quit message, so the check keeps it
  // to one post.
  fw::headless::SetIdleHandler([code] {
    if (!fw::headless::QuitPosted()) fw::backend::PostQuit(code);
  });
  TBaseShell base;
  EXPECT_EQ(base.RunChosenMode(), code);
  // The first run leaves its quit flag set; without this reset the second handler would see it,
  // post nothing and leave the second loop running.
  fw::headless::Reset();
  fw::headless::SetIdleHandler([code] {
    if (!fw::headless::QuitPosted()) fw::backend::PostQuit(code);
  });
  TCutOffShell withCutOff;
  EXPECT_EQ(withCutOff.RunChosenMode(), code);
}

// A negative code, one above the signed byte range and the largest int show that the result is
// neither narrowed nor clamped: cut to a signed byte, 255 would come back as -1.
INSTANTIATE_TEST_SUITE_P(Codes, QuitCodeTest, ::testing::Values(7, -3, 255, 0x7FFFFFFF));

// The factories as they are, not as the test shells replace them.
template <class App>
class TFactoryProbe : public App {
 public:
  // Both applications get the same name here, so a difference in window title can only come from
  // their factories.
  TFactoryProbe() : App("EncranVeille.Orvalie") {}
  using App::SaverWindow;
};

TEST_F(ShellTest, TheBaseFactoryMakesABareSaverWindowWithoutTitle) {
  MoveMouseWhenIdle();
  TFactoryProbe<TScrnSavApp> app;
  EXPECT_EQ(app.RunChosenMode(), 0);
  ASSERT_NE(app.SaverWindow, nullptr);
  EXPECT_EQ(app.GetMainWindow(), app.SaverWindow);
  EXPECT_EQ(dynamic_cast<animWindow*>(app.SaverWindow), nullptr);
  const fw::headless::WindowInfo info = SaverWindowInfo();
  // The default record has an empty title too, so the handle check proves that a window was really
  // found before the title is compared.
  EXPECT_NE(info.Handle, nullptr);
  EXPECT_EQ(info.Title, "");
  EXPECT_EQ(info.Style, fw::Ws::Popup);
}

TEST_F(ShellTest, TheSaversFactoryMakesTheLeafWindowTitledEncranVeilleOrvalie) {
  MoveMouseWhenIdle();
  TFactoryProbe<TMyScrnSavApp> app;
  EXPECT_EQ(app.RunChosenMode(), 0);
  ASSERT_NE(app.SaverWindow, nullptr);
  EXPECT_EQ(app.GetMainWindow(), app.SaverWindow);
  EXPECT_NE(dynamic_cast<animWindow*>(app.SaverWindow), nullptr);
  EXPECT_EQ(SaverWindowInfo().Title, "EncranVeille.Orvalie");
}

// An exception that escapes a handler ends the run through the start-up,
// which reports it; the window object goes with the application, and the
// cursor comes back.
class TThrowingSaverWindow : public TScrnSavWindow {
 public:
  TThrowingSaverWindow() : TScrnSavWindow(nullptr, nullptr) {}

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    // Thrown before the base class sees the key, so the ordinary closing path has no part in how
    // this run ends.
    if (msg.Message == fw::Wm::KeyDown) throw std::runtime_error("handler failed");
    return TScrnSavWindow::LookupMessage(msg);
  }
};

class TThrowingShell : public TScrnSavApp {
 public:
  TThrowingShell() : TScrnSavApp("EncranVeille.Orvalie") {}

 protected:
  void CreateSaverWindow() override { SaverWindow = new TThrowingSaverWindow(); }
};

int ThrowingEntry(int, char**) {
  // The application is a local, so unwinding destroys it before the caller reports the exception
  // and returns 1.
  TThrowingShell app;
  return app.RunChosenMode();
}

TEST_F(ShellTest, AnExceptionFromAHandlerGivesTheCursorBack) {
  int cursorWhileRunning = 0;
  fw::headless::SetIdleHandler([&cursorWhileRunning] {
    const fw::headless::WindowInfo info = SaverWindowInfo();
    // Zero doubles as "not sampled yet": the count read during the run is -1, so the key is queued
    // only once, and not before the window exists.
    if (cursorWhileRunning != 0 || !info.Handle) return;
    cursorWhileRunning = fw::headless::CursorShowCount();
    fw::headless::QueueInput(info.Handle, fw::Wm::KeyDown, fw::Vk::Space);
  });
  char name[] = "Orvalie.scr";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(fw::RunProgramEntry(ThrowingEntry, 1, argv), 1);
  EXPECT_EQ(cursorWhileRunning, -1);
  EXPECT_EQ(fw::headless::CursorShowCount(), 0);
  ASSERT_EQ(fw::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(fw::headless::MessageBoxes()[0].Text, "handler failed");
}

TEST_F(ShellTest, ANormalCloseGivesTheCursorBack) {
  MoveMouseWhenIdle();
  {
    TFactoryProbe<TMyScrnSavApp> app;
    EXPECT_EQ(app.RunChosenMode(), 0);
    // The loop has ended but the count is still -1; the inner scope destroys the application so
    // that the check after it can see 0.
    EXPECT_EQ(fw::headless::CursorShowCount(), -1) << "until the application goes";
  }
  EXPECT_EQ(fw::headless::CursorShowCount(), 0);
}

}  // namespace
