// The queue's short wait when it is empty, on the real connection: the
// frame clock still sees a frame due at 51 ms after the last one ended
// (never at 50), and input or a termination signal arriving during a
// long wait is returned at once rather than when the wait ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/scrnsav_app.h"
#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/startup.h"
#include "framework/system.h"
#include "framework/x11/message_queue.h"
#include "framework/posix/signals.h"
#include "saver/scrnsav_window.h"
#include "tests/x11/x11_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;
using x11test::TWatcher;

// --- Frame pacing through the real loop and clock ---------------------------

struct TFrameGap {
  std::uint32_t Milliseconds;  // from the end of the previous frame to this one's start
  long IdleCalls;              // idle calls since the previous frame
};

class TPacedShell : public TScrnSavApp {
 public:
  TPacedShell() : TScrnSavApp("X11PacingTest") {}
  static constexpr int FramesWanted = 21;
  std::vector<TFrameGap> Gaps;

 protected:
  class TFrameWindow : public TScrnSavWindow {
   public:
    explicit TFrameWindow(TPacedShell& shell) : TScrnSavWindow(nullptr, nullptr, &shell), Shell(shell) {}
    void AdvanceFrame() override {
      Shell.Gaps.push_back({fw::TickCount() - Shell.LastFrameTick, Shell.IdleCalls});
      Shell.IdleCalls = 0;
      if (Shell.Gaps.size() == FramesWanted) fw::PostWindowMessage(GetHandle(), fw::Wm::Close, 0, 0);
    }

   private:
    TPacedShell& Shell;
  };

  void CreateSaverWindow() override { SaverWindow = new TFrameWindow(*this); }
  bool IdleStep(long idleCount) override {
    ++IdleCalls;
    return TScrnSavApp::IdleStep(idleCount);
  }

 private:
  long IdleCalls = 0;
};

using QueueWaitTest = x11test::BackendTest;

TEST_F(QueueWaitTest, AFrameIsDueOnceMoreThan50msHavePassedAndTheLoopWaitsBetweenChecks) {
  ASSERT_EQ(fw::x11::EmptyPeekWait(), 1) << "the saver's own wait";
  TWatcher watcher;
  watcher.MovePointer(600, 500);
  fw::RecordStartup(nullptr, fw::Sw::ShowDefault, "/s");
  TPacedShell shell;
  EXPECT_EQ(shell.RunChosenMode(), 0);
  ASSERT_EQ(shell.Gaps.size(), static_cast<std::size_t>(TPacedShell::FramesWanted));

  std::vector<std::uint32_t> gaps;
  for (const TFrameGap& gap : shell.Gaps) {
    EXPECT_GT(gap.Milliseconds, 50u) << "a frame came 50 ms or less after the previous one";
    // Each empty peek waits on the connection for its millisecond: a
    // loop that spun would check the clock thousands of times per frame.
    EXPECT_LE(gap.IdleCalls, static_cast<long>(gap.Milliseconds) + 2) << "the loop spins instead of waiting";
    gaps.push_back(gap.Milliseconds);
  }
  // The wait ends after a millisecond, so the frame starts as soon as it
  // is due: at 51 ms, or 52 when the check falls just short.
  std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
  EXPECT_LE(gaps[gaps.size() / 2], 52u) << "median gap between frames";
}

// --- Waking from a long wait -----------------------------------------------

struct TWakeCase {
  const char* Name;
  std::function<void(TWatcher&)> Arrive;  // from another thread, during the wait
  std::uint32_t Message;                  // what the peek returns
};

const TWakeCase WakeCases[] = {
    {"PointerMotion", [](TWatcher& watcher) { watcher.MovePointer(123, 45); }, fw::Wm::MouseMove},
    {"KeyPress", [](TWatcher& watcher) { watcher.PressKey(0x0062 /* XK_b */); }, fw::Wm::KeyDown},
    {"TerminationSignal", [](TWatcher&) { kill(getpid(), SIGTERM); }, fw::Wm::Close},
};

class QueueWakeTest : public x11test::BackendTest, public ::testing::WithParamInterface<TWakeCase> {
 protected:
  void TearDown() override {
    fw::x11::SetEmptyPeekWait(1);
    BackendTest::TearDown();
  }
};

constexpr int LongWaitMs = 5000;

TEST_P(QueueWakeTest, WhatArrivesDuringALongWaitIsReturnedAtOnce) {
  fw::posix::InstallTerminationSignals();
  TWatcher watcher;
  watcher.MovePointer(700, 500);
  std::atomic<bool> sent{false};
  bool got = false;
  fw::TQueuedMessage msg;
  Clock::duration took{};
  x11test::TScriptedApp app;
  app.MakeMainWindow = [&] { return new TScrnSavWindow(nullptr, nullptr, &app); };
  app.Script = {
      [](long) { return true; },  // what showing the window brings
      [&](long) {
        x11test::DrainQueue();
        fw::x11::SetEmptyPeekWait(LongWaitMs);
        std::thread other([&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          sent = true;
          GetParam().Arrive(watcher);
        });
        const Clock::time_point start = Clock::now();
        got = fw::backend::PeekAndRemove(msg);
        took = Clock::now() - start;
        EXPECT_TRUE(sent) << "the peek returned before anything arrived";
        other.join();
        fw::x11::SetEmptyPeekWait(1);
        return true;
      },
  };
  app.RunSequence();

  ASSERT_TRUE(got);
  EXPECT_EQ(msg.Message, GetParam().Message);
  EXPECT_LT(took, std::chrono::milliseconds(LongWaitMs / 2)) << "the peek waited for its whole wait";
}

INSTANTIATE_TEST_SUITE_P(Arrivals, QueueWakeTest, ::testing::ValuesIn(WakeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(QueueWaitTest, AnEmptyPeekWaitsItsWholeWaitAndReportsNothing) {
  TWatcher watcher;
  watcher.MovePointer(650, 450);
  constexpr int waitMs = 300;
  bool got = true;
  Clock::duration took{};
  x11test::TScriptedApp app;
  app.MakeMainWindow = [&] { return new TScrnSavWindow(nullptr, nullptr, &app); };
  app.Script = {
      [](long) { return true; },
      [&](long) {
        x11test::DrainQueue();
        fw::x11::SetEmptyPeekWait(waitMs);
        fw::TQueuedMessage msg;
        const Clock::time_point start = Clock::now();
        got = fw::backend::PeekAndRemove(msg);
        took = Clock::now() - start;
        fw::x11::SetEmptyPeekWait(1);
        return true;
      },
  };
  app.RunSequence();

  EXPECT_FALSE(got);
  EXPECT_GE(took, std::chrono::milliseconds(waitMs));
}

}  // namespace
