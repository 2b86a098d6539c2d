// TApplication's run sequence and main-window behaviour on the headless
// platform.
#include <functional>

#include "framework/application.h"
#include "framework/system.h"
#include "tests/support/headless_fixture.h"

namespace {

using fwtest::HeadlessTest;
using fwtest::RecordingWindow;
namespace headless = fw::headless;

// An application whose main-window set-up is a test's function.
class SetUpApp : public fw::TApplication {
 public:
  explicit SetUpApp(std::function<fw::TFrameWindow*()> makeWindow)
      : fw::TApplication("application test"), MakeWindow(std::move(makeWindow)) {}
  using fw::TApplication::InitInstance;
  using fw::TApplication::RunStandardSequence;
  int IdleCalls = 0;

 protected:
  // A null from the test's function leaves the application without a main window, which
  // InitInstance answers with TXInvalidMainWindow.
  void SetUpMainWindow() override {
    if (fw::TFrameWindow* window = MakeWindow()) SetMainWindow(window);
  }
  // The count shows whether the message loop was ever entered: the tests whose set-up fails expect
  // it to stay 0.
  bool IdleStep(long) override {
    ++IdleCalls;
    return false;
  }

 private:
  std::function<fw::TFrameWindow*()> MakeWindow;
};

// A frame window that refuses to be created (WM_NCCREATE answered 0).
class RefusingWindow : public fw::TFrameWindow {
 public:
  RefusingWindow() : fw::TFrameWindow(nullptr, "refusing") {}

 protected:
  // Returning true marks the message as handled, so the base class never gets to answer it and the
  // creation fails on the 0 left in Result.
  bool LookupMessage(fw::TMessage& msg) override {
    if (msg.Message == fw::Wm::NcCreate) return true;  // Result stays 0
    return fw::TFrameWindow::LookupMessage(msg);
  }
};

TEST_F(HeadlessTest, TheStandardSequenceCreatesAndShowsTheMainWindowAndEndsWithQuitZeroOnItsDestruction) {
  RecordingWindow* window = nullptr;
  SetUpApp app([&] { return window = new RecordingWindow; });
  // The handler runs when the loop would wait for a message, and its Close ends the run, hence the
  // single wait counted below. It captures window by reference because the pointer is still null
  // here; the set-up function fills it in during RunStandardSequence.
  headless::SetWaitHandler([&] { fw::PostWindowMessage(window->GetHandle(), fw::Wm::Close, 0, 0); });

  EXPECT_EQ(app.RunStandardSequence(), 0);

  ASSERT_EQ(headless::Windows().size(), 1u);
  // The headless platform keeps a window's record after its destruction, so the state can still be
  // read once the sequence has returned.
  const headless::WindowInfo info = headless::Windows()[0];
  EXPECT_TRUE(info.Destroyed);
  EXPECT_TRUE(window->GetMainWindowFlag());
  EXPECT_EQ(window->GetHandle(), nullptr);  // the object lives on without its window
  EXPECT_TRUE(headless::QuitPosted());
  EXPECT_EQ(headless::QuitCode(), 0);
  EXPECT_EQ(headless::WaitCount(), 1);
  // Shown with the start-up show command: visible until destroyed.
  EXPECT_EQ(fwtest::CountOf(window->Received, fw::Wm::ShowWindow), 1);
}

TEST_F(HeadlessTest, TheMainWindowGetsAppWindowOthersDoNot) {
  RecordingWindow* main = nullptr;
  SetUpApp app([&] { return main = new RecordingWindow; });
  app.InitInstance();
  RecordingWindow other;
  ASSERT_TRUE(other.Create());

  const headless::WindowInfo* mainInfo = headless::FindWindowInfo(main->GetHandle());
  const headless::WindowInfo* otherInfo = headless::FindWindowInfo(other.GetHandle());
  ASSERT_NE(mainInfo, nullptr);
  ASSERT_NE(otherInfo, nullptr);
  EXPECT_EQ(mainInfo->ExStyle & fw::WsEx::AppWindow, fw::WsEx::AppWindow);
  EXPECT_TRUE(mainInfo->Visible);
  EXPECT_EQ(otherInfo->ExStyle & fw::WsEx::AppWindow, 0u);
}

TEST_F(HeadlessTest, DestroyingAWindowThatIsNotTheMainWindowPostsNoQuit) {
  SetUpApp app([&] { return new RecordingWindow; });
  app.InitInstance();
  RecordingWindow other;
  ASSERT_TRUE(other.Create());
  // The handle is taken before Destroy, since a destroyed window's object answers null from
  // GetHandle and its record could then no longer be found.
  const fw::WindowHandle handle = other.GetHandle();
  other.Destroy();
  ASSERT_NE(headless::FindWindowInfo(handle), nullptr);
  EXPECT_TRUE(headless::FindWindowInfo(handle)->Destroyed);
  EXPECT_FALSE(headless::QuitPosted());
}

TEST_F(HeadlessTest, InitInstanceWithoutAMainWindowThrowsAndTheLoopNeverRuns) {
  SetUpApp app([] { return nullptr; });
  EXPECT_THROW(app.RunStandardSequence(), fw::TXInvalidMainWindow);
  EXPECT_EQ(app.IdleCalls, 0);
  EXPECT_TRUE(headless::Windows().empty());
}

// Unlike the case without any window, a record exists here: the window was begun, refused at
// WM_NCCREATE and marked as destroyed. Both cases must end in the same exception before the loop
// starts.
TEST_F(HeadlessTest, AMainWindowTheWindowSystemRefusesIsAnInvalidMainWindow) {
  SetUpApp app([] { return new RefusingWindow; });
  EXPECT_THROW(app.RunStandardSequence(), fw::TXInvalidMainWindow);
  EXPECT_EQ(app.IdleCalls, 0);
  ASSERT_EQ(headless::Windows().size(), 1u);
  EXPECT_TRUE(headless::Windows()[0].Destroyed);
}

// The flag is declared outside the block that holds the application, so it can still be read after
// the application's destructor has deleted the window. The window's own members would be gone by
// then.
TEST_F(HeadlessTest, TheApplicationDestroysAMainWindowStillPresent) {
  bool deleted = false;
  struct Watched : RecordingWindow {
    bool* Deleted;
    explicit Watched(bool* deleted) : Deleted(deleted) {}
    ~Watched() override { *Deleted = true; }
  };
  {
    SetUpApp app([&] { return new Watched(&deleted); });
    app.InitInstance();
    ASSERT_EQ(headless::Windows().size(), 1u);
  }
  EXPECT_TRUE(deleted);
  ASSERT_EQ(headless::Windows().size(), 1u);
  EXPECT_TRUE(headless::Windows()[0].Destroyed);
  // Its destruction as the main window still posted the quit message.
  EXPECT_TRUE(headless::QuitPosted());
}

TEST_F(HeadlessTest, TheApplicationTakesItsCommandLineAndShowCommandFromTheStartUpRecord) {
  fw::RecordStartup(nullptr, fw::Sw::ShowNormal, "/p 1234");
  // The set-up function only fills the constructor's parameter, as the test never calls
  // InitInstance or runs the sequence. The start-up record has to be written before the values are
  // read back.
  SetUpApp app([] { return nullptr; });
  EXPECT_EQ(app.GetCmdLine(), "/p 1234");
  EXPECT_EQ(app.GetShowCommand(), fw::Sw::ShowNormal);
  EXPECT_EQ(app.GetName(), "application test");
}

}  // namespace
