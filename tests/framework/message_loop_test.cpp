// TApplication::MessageLoop: the idle count, when the loop waits, and the
// quit code.
#include <functional>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/backend.h"
#include "framework/system.h"
#include "tests/support/headless_fixture.h"

namespace {

using fwtest::HeadlessTest;
using fwtest::RecordingWindow;
namespace headless = fw::headless;

// An application whose idle hook is a script: it is told the call's
// number (from 1) and the idle count, and says what the hook returns.
class ScriptedApp : public fw::TApplication {
 public:
  ScriptedApp() : fw::TApplication("loop test") {}
  std::function<bool(int call, long idleCount)> Script;
  std::vector<long> IdleCounts;
  int RunLoop() { return MessageLoop(); }

 protected:
  bool IdleStep(long idleCount) override {
    IdleCounts.push_back(idleCount);
    return Script(static_cast<int>(IdleCounts.size()), idleCount);
  }
};

class MessageLoopTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(window.Create());
  }
  void Post(std::uint32_t message) { fw::PostWindowMessage(window.GetHandle(), message, 0, 0); }
  int KeysReceived() const { return fwtest::CountOf(window.Received, fw::Wm::KeyDown); }

  RecordingWindow window;
  ScriptedApp app;
};

TEST_F(MessageLoopTest, IdleCountRisesWhileNothingIsHandledAndStartsAgainAfterMessages) {
  app.Script = [&](int call, long) {
    if (call == 3) Post(fw::Wm::KeyDown);
    if (call == 5) {
      Post(fw::Wm::KeyDown);
      Post(fw::Wm::KeyDown);
    }
    if (call == 7) fw::backend::PostQuit(0);
    return true;
  };
  EXPECT_EQ(app.RunLoop(), 0);
  EXPECT_EQ(app.IdleCounts, (std::vector<long>{0, 1, 2, 0, 1, 0, 1}));
  EXPECT_EQ(KeysReceived(), 3);
  EXPECT_EQ(headless::WaitCount(), 0);  // a hook that returns true never waits
}

TEST_F(MessageLoopTest, WaitsOnlyAfterTheHookReturnedFalseAndThenHandlesWhatArrived) {
  std::vector<std::string> events;
  headless::SetWaitHandler([&] {
    events.push_back("wait");
    Post(fw::Wm::KeyDown);
  });
  app.Script = [&](int call, long idleCount) {
    events.push_back("idle " + std::to_string(idleCount));
    switch (call) {
      case 1: return false;  // nothing waits: the loop blocks
      case 2: return true;
      case 3:
        Post(fw::Wm::KeyDown);  // something waits already: no block
        return false;
      default:
        fw::backend::PostQuit(0);
        return true;
    }
  };
  EXPECT_EQ(app.RunLoop(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"idle 0", "wait", "idle 0", "idle 1", "idle 0"}));
  EXPECT_EQ(headless::WaitCount(), 1);
  EXPECT_EQ(KeysReceived(), 2);
}

// A window whose every key posts the next one, up to a limit.
class ChainWindow : public RecordingWindow {
 public:
  int Limit = 3;

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    const bool handled = RecordingWindow::LookupMessage(msg);
    if (msg.Message == fw::Wm::KeyDown && fwtest::CountOf(Received, fw::Wm::KeyDown) < Limit) {
      fw::PostWindowMessage(GetHandle(), fw::Wm::KeyDown, 0, 0);
    }
    return handled;
  }
};

TEST_F(MessageLoopTest, MessagesPostedWhileHandlingAreHandledBeforeTheHookRunsAgain) {
  ChainWindow chain;
  ASSERT_TRUE(chain.Create());
  app.Script = [&](int call, long) {
    if (call == 1) fw::PostWindowMessage(chain.GetHandle(), fw::Wm::KeyDown, 0, 0);
    if (call == 2) fw::backend::PostQuit(0);
    return true;
  };
  EXPECT_EQ(app.RunLoop(), 0);
  EXPECT_EQ(app.IdleCounts, (std::vector<long>{0, 0}));
  EXPECT_EQ(fwtest::CountOf(chain.Received, fw::Wm::KeyDown), 3);
}

class QuitCodeTest : public MessageLoopTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitCodeTest, TheLoopReturnsTheQuitCode) {
  app.Script = [&](int call, long) {
    if (call == 1) {
      Post(fw::Wm::KeyDown);
      fw::backend::PostQuit(GetParam());
      Post(fw::Wm::KeyDown);  // posted after the quit, still handled first
    }
    return true;
  };
  EXPECT_EQ(app.RunLoop(), GetParam());
  EXPECT_EQ(KeysReceived(), 2);
  EXPECT_TRUE(headless::QuitPosted());
  EXPECT_EQ(headless::QuitCode(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Codes, QuitCodeTest, ::testing::Values(0, 1, 42, -1));

}  // namespace
