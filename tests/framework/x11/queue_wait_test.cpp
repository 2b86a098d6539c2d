// The queue's wait when it is empty, on the real connection: the frame
// clock still sees a frame due at 51 ms after the last one ended (never at
// 50), and input or a termination signal arriving during a long wait is
// returned at once rather than when the wait ends. Told the tick before
// which nothing is due, an empty peek sleeps until the tick clock reaches
// it, once; input, an event sent to the window, an event already read
// from the socket and a signal end that sleep at once.
#include <gtest/gtest.h>

#include <pthread.h>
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
#include "framework/x11/display.h"
#include "framework/x11/message_queue.h"
#include "framework/linux/signals.h"
#include "saver/scrnsav_window.h"
#include "tests/framework/x11/x11_test_support.h"

#include "framework/x11/xlib.h"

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
    // Each empty peek sleeps on the connection until the frame is due
    // (or a millisecond at most): a loop that spun would check the clock
    // thousands of times per frame.
    EXPECT_LE(gap.IdleCalls, static_cast<long>(gap.Milliseconds) + 2) << "the loop spins instead of waiting";
    gaps.push_back(gap.Milliseconds);
  }
  // The wait ends as the frame falls due, so the frame starts at 51 ms,
  // or 52 when the check falls just short.
  std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
  EXPECT_LE(gaps[gaps.size() / 2], 52u) << "median gap between frames";
}

// --- Waking from a long wait -----------------------------------------------

// Runs step once the saver window is shown and what showing it brought
// is handled, with the empty peek's own wait set to emptyPeekWaitMs.
void WithShownWindow(int emptyPeekWaitMs, const std::function<void(fw::WindowHandle)>& step) {
  x11test::TScriptedApp app;
  app.MakeMainWindow = [&] { return new TScrnSavWindow(nullptr, nullptr, &app); };
  app.Script = {
      [](long) { return true; },
      [&](long) {
        x11test::DrainQueue();
        fw::x11::SetEmptyPeekWait(emptyPeekWaitMs);
        step(app.GetMainWindow()->GetHandle());
        fw::x11::SetEmptyPeekWait(1);
        return true;
      },
  };
  app.RunSequence();
}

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
  fw::linux_saver::InstallTerminationSignals();
  TWatcher watcher;
  watcher.MovePointer(700, 500);
  std::atomic<bool> sent{false};
  bool got = false;
  fw::TQueuedMessage msg;
  Clock::duration took{};
  WithShownWindow(LongWaitMs, [&](fw::WindowHandle) {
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
  });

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
  WithShownWindow(waitMs, [&](fw::WindowHandle) {
    fw::TQueuedMessage msg;
    const Clock::time_point start = Clock::now();
    got = fw::backend::PeekAndRemove(msg);
    took = Clock::now() - start;
  });

  EXPECT_FALSE(got);
  EXPECT_GE(took, std::chrono::milliseconds(waitMs));
}

// --- Sleeping until the tick the idle hook names -----------------------------

// Whether the tick clock has reached tick (the wrap taken into account).
bool Reached(std::uint32_t tick) { return static_cast<std::int32_t>(fw::TickCount() - tick) >= 0; }

// With the empty peek's own wait 0, only a hint can make a peek sleep.
constexpr int NoWait = 0;

TEST_F(QueueWaitTest, APeekToldATickSleepsUntilTheClockReachesItOnce) {
  TWatcher watcher;
  watcher.MovePointer(640, 460);
  bool first = true;
  bool second = true;
  bool reachedAtFirst = false;
  bool aheadAtSecond = false;
  WithShownWindow(NoWait, [&](fw::WindowHandle) {
    fw::TQueuedMessage msg;
    const std::uint32_t near = fw::TickCount() + 120;
    fw::NothingDueBefore(near);
    first = fw::backend::PeekAndRemove(msg);
    reachedAtFirst = Reached(near);
    // The tick is used up: the next empty peek returns without sleeping,
    // long before a tick named for a minute ahead would come.
    const std::uint32_t far = fw::TickCount() + 60000;
    second = fw::backend::PeekAndRemove(msg);
    aheadAtSecond = !Reached(far);
  });
  EXPECT_FALSE(first);
  EXPECT_TRUE(reachedAtFirst) << "the empty peek returned before the tick it was told";
  EXPECT_FALSE(second);
  EXPECT_TRUE(aheadAtSecond) << "the second peek slept on a tick meant for the first";
}

struct THintWakeCase {
  const char* Name;
  // From another thread, during the sleep; the saver window's X window.
  std::function<void(TWatcher&, unsigned long window)> Arrive;
  std::uint32_t Message;  // what the peek returns
};

// The other thread blocks the signal, so the kernel hands it to the
// sleeping thread itself.
void SignalTheSleepingThread() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  kill(getpid(), SIGTERM);
}

void SendDeleteWindow(TWatcher& watcher, unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(watcher.Connection(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(watcher.Connection(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(watcher.Connection(), window, False, NoEventMask, &event);
  watcher.Sync();
}

const THintWakeCase HintWakeCases[] = {
    {"PointerMotion", [](TWatcher& watcher, unsigned long) { watcher.MovePointer(123, 45); }, fw::Wm::MouseMove},
    {"KeyPress", [](TWatcher& watcher, unsigned long) { watcher.PressKey(0x0062 /* XK_b */); }, fw::Wm::KeyDown},
    {"EventSentToTheWindow", SendDeleteWindow, fw::Wm::SysCommand},
    // Handled on the other thread: only the pipe wakes the sleeper.
    {"SignalOnAnotherThread", [](TWatcher&, unsigned long) { raise(SIGTERM); }, fw::Wm::Close},
    // Handled on the sleeping thread: the flag says it.
    {"SignalOnTheSleepingThread", [](TWatcher&, unsigned long) { SignalTheSleepingThread(); }, fw::Wm::Close},
};

class QueueHintWakeTest : public x11test::BackendTest, public ::testing::WithParamInterface<THintWakeCase> {};

TEST_P(QueueHintWakeTest, WhatArrivesWhileTheTickIsAheadIsReturnedAtOnce) {
  fw::linux_saver::InstallTerminationSignals();
  TWatcher watcher;
  watcher.MovePointer(700, 500);
  std::atomic<bool> sent{false};
  bool got = false;
  bool sentBeforeReturn = false;
  bool tickAhead = false;
  fw::TQueuedMessage msg;
  WithShownWindow(NoWait, [&](fw::WindowHandle window) {
    const unsigned long xid = x11test::XidOf(window);
    // Far enough that a sleep that input does not end outlasts the test.
    const std::uint32_t far = fw::TickCount() + 50000;
    std::thread other([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      sent = true;
      GetParam().Arrive(watcher, xid);
    });
    fw::NothingDueBefore(far);
    got = fw::backend::PeekAndRemove(msg);
    sentBeforeReturn = sent;
    tickAhead = !Reached(far);
    other.join();
  });
  EXPECT_TRUE(sentBeforeReturn) << "the peek returned before anything arrived";
  ASSERT_TRUE(got);
  EXPECT_EQ(msg.Message, GetParam().Message);
  EXPECT_TRUE(tickAhead);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, QueueHintWakeTest, ::testing::ValuesIn(HintWakeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A reply waited for (a paint's XSync, say) brings in the events that came
// before it: they are in Xlib's queue, no longer on the socket, and a peek
// must not sleep on them.
TEST_F(QueueWaitTest, AnEventReadWithAReplyIsReturnedWithoutSleeping) {
  TWatcher watcher;
  watcher.MovePointer(600, 420);
  int queuedBefore = 0;
  bool got = false;
  bool tickAhead = false;
  fw::TQueuedMessage msg;
  WithShownWindow(NoWait, [&](fw::WindowHandle) {
    watcher.MovePointer(610, 430);
    XSync(fw::x11::Connection(), False);
    queuedBefore = XEventsQueued(fw::x11::Connection(), QueuedAlready);
    const std::uint32_t far = fw::TickCount() + 50000;
    fw::NothingDueBefore(far);
    got = fw::backend::PeekAndRemove(msg);
    tickAhead = !Reached(far);
    // That peek did not wait, so the tick still holds for the next empty
    // one: name one that has come.
    fw::NothingDueBefore(fw::TickCount());
  });
  ASSERT_GT(queuedBefore, 0) << "the motion did not come in with the reply";
  ASSERT_TRUE(got);
  EXPECT_EQ(msg.Message, fw::Wm::MouseMove);
  EXPECT_TRUE(tickAhead);
}

}  // namespace
