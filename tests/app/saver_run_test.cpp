// Whole saver runs through the message loop: frames paced by the idle hook,
// the cut-off letting the loop block, and the entry's exit status.

#include <string>
#include <vector>

#include "app/my_scrnsav_app.h"
#include "framework/system.h"
#include "shell_fixture.h"
#include "test_apps.h"

namespace {

fw::WindowHandle SaverWindowHandle() {
  for (const auto& info : fw::headless::Windows())
    if (info.ClassName == "OWLScreenSaverClass") return info.Handle;
  return nullptr;
}

class SaverRunTest : public ShellTest, public ::testing::WithParamInterface<std::uint32_t> {};

// Without the cut-off, frames come for as long as the window is open and
// the loop never blocks.
TEST_P(SaverRunTest, BaseHookAdvancesUntilTheWindowCloses) {
  const std::uint32_t start = GetParam();
  ZeroCpuAfterSeconds = 1;  // only the derived hook honours it
  fw::headless::SetTickCount(start);
  fw::headless::SetIdleHandler([start] {
    fw::headless::AdvanceTicks(1);
    if (fw::headless::PeekTickCount() - start == 10000) fw::headless::MoveMouse({1, 1});
  });
  TBaseShell app;
  EXPECT_EQ(app.RunChosenMode(), 0);
  EXPECT_EQ(app.Record.Frames, 10000 / 51);
  EXPECT_EQ(fw::headless::WaitCount(), 0);
}

// With a cut-off of one second, frames continue while the previous one
// ended no later than 1000 ms after the start: 20 frames, the last ending
// at 1020 ms. Then the hook gives up and the loop waits; a mouse movement
// still ends the saver.
TEST_P(SaverRunTest, CutOffHaltsTheFramesAndTheLoopWaitsForInput) {
  const std::uint32_t start = GetParam();
  ZeroCpuAfterSeconds = 1;
  fw::headless::SetTickCount(start);
  fw::headless::SetIdleHandler([] { fw::headless::AdvanceTicks(1); });
  std::uint32_t tickAtWait = 0;
  fw::headless::SetWaitHandler([&tickAtWait] {
    tickAtWait = fw::headless::PeekTickCount();
    fw::headless::MoveMouse({1, 1});
  });
  TCutOffShell app;
  EXPECT_EQ(app.RunChosenMode(), 0);
  EXPECT_EQ(app.Record.Frames, 20);
  EXPECT_EQ(app.LastFrameTick, start + 1020);
  EXPECT_EQ(app.StartTick, start);
  EXPECT_EQ(fw::headless::WaitCount(), 1);
  // The first frame due after the halt is the one refused.
  EXPECT_EQ(tickAtWait - start, 1020u + 51u);
}

INSTANTIATE_TEST_SUITE_P(Starts, SaverRunTest, ::testing::Values(0u, 0xFFFFF000u),
                         [](const auto& info) { return info.index == 0 ? "AtZero" : "WrappingDuringTheRun"; });

// Every qualifying message posts its own WM_CLOSE and the first one
// delivered ends the run; the others find the window gone. Moves that are
// posted are all handled before the first close; moves from the input
// queue wait behind it, as on Windows, so only the first is handled.
struct BurstCase {
  const char* Name;
  bool Posted;
  int ClosesStillQueued;  // when the first WM_CLOSE is delivered
};

class BurstTest : public ShellTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstTest, FirstCloseDeliveredEndsTheRun) {
  fw::headless::SetCursorPosition({100, 100});
  bool done = false;
  fw::headless::SetIdleHandler([&done, posted = GetParam().Posted] {
    if (done) return;
    done = true;
    for (const auto& info : fw::headless::Windows()) {
      for (int step = 1; step <= 3; ++step) {
        const fw::LParam point = fw::MakeLParam(100 + step, 100);
        if (posted) {
          fw::PostWindowMessage(info.Handle, fw::Wm::MouseMove, 0, point);
        } else {
          fw::headless::QueueInput(info.Handle, fw::Wm::MouseMove, 0, point);
        }
      }
    }
  });
  TBaseShell app;
  EXPECT_EQ(app.RunChosenMode(), 0);

  EXPECT_EQ(app.Record.ClosesQueuedAtFirstDelivery, GetParam().ClosesStillQueued);
  EXPECT_EQ(app.Record.ClosesDelivered, 1);
  ASSERT_EQ(fw::headless::Windows().size(), 1u);
  EXPECT_TRUE(fw::headless::Windows()[0].Destroyed);
  EXPECT_TRUE(fw::headless::QuitPosted());
  EXPECT_EQ(fw::headless::QuitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, BurstTest,
                         ::testing::Values(BurstCase{"Posted", true, 2}, BurstCase{"FromInput", false, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The real entry, as the start-up calls it: the saver covers the desktop,
// hides the cursor while it runs, and a mouse movement ends it with status 0
// and the cursor count as it was.
TEST_F(ShellTest, SaverMainRunsTheSaverUntilTheMouseMoves) {
  fw::headless::SetDesktopSize(800, 600);
  fw::headless::SetCursorPosition({400, 300});
  StartWith("/s");
  int cursorCountWhileRunning = 1;
  fw::headless::WindowInfo runningWindow;
  int calls = 0;
  fw::headless::SetIdleHandler([&] {
    fw::headless::AdvanceTicks(10);
    if (++calls != 30) return;
    cursorCountWhileRunning = fw::headless::CursorShowCount();
    if (const auto* info = fw::headless::FindWindowInfo(SaverWindowHandle())) runningWindow = *info;
    fw::headless::MoveMouse({401, 300});
  });

  char name[] = "Orvalie.scr";
  char option[] = "/s";
  char* argv[] = {name, option, nullptr};
  EXPECT_EQ(fw::RunSaverMain(2, argv), 0);

  using fw::headless::PriorityRequest;
  EXPECT_EQ(fw::headless::PriorityRequests(),
            (std::vector<PriorityRequest>{PriorityRequest::ProcessIdle, PriorityRequest::ThreadLowest}));
  EXPECT_EQ(cursorCountWhileRunning, -1);
  EXPECT_EQ(fw::headless::CursorShowCount(), 0);
  EXPECT_EQ(runningWindow.Rect, (fw::TRect{0, 0, 800, 600}));
  EXPECT_TRUE(runningWindow.Visible);
  const fw::headless::WindowInfo* info = fw::headless::FindWindowInfo(SaverWindowHandle());
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->Destroyed);
  EXPECT_TRUE(fw::headless::QuitPosted());
  EXPECT_EQ(fw::headless::QuitCode(), 0);
}

// Without a saver window the framework refuses to run: the loop is never
// entered.
TEST_F(ShellTest, NoSaverWindowMeansNoMessageLoop) {
  class TNoWindowShell : public TBaseShell {
   protected:
    void CreateSaverWindow() override {}
  } app;
  bool idleHandlerCalled = false;
  fw::headless::SetIdleHandler([&] { idleHandlerCalled = true; });
  EXPECT_THROW(app.RunChosenMode(), fw::TXInvalidMainWindow);
  EXPECT_EQ(app.GetMainWindow(), nullptr);
  EXPECT_FALSE(idleHandlerCalled);
  EXPECT_TRUE(fw::headless::Windows().empty());
}

}  // namespace
