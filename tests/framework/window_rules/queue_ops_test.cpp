// The queue every backend with windows of its own runs (headless, x11,
// wayland), over a stand-in backend whose waits are scripted: Windows'
// order with the topmost window painted first, what a wait finds taken in
// the same peek and a wait that finds nothing reported as an empty queue,
// WaitMessage waiting until something waits, and PostMessage's targets.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "framework/constants.h"
#include "framework/window_rules/queue_ops.h"
#include "framework/window_rules/window_life.h"

namespace {

using fw::TQueuedMessage;
using fw::window_rules::Readiness;
using fw::window_rules::WaitLimit;
using fw::window_rules::WindowRecord;

// Runs the queue rules of RuleQueueOps over StandInBackend, whose static functions forward to the
// Script that Current points at. A test seeds windows, queued messages and a scripted Wait, then
// takes messages out through Peek and checks two things: what came out, and what the queue asked
// of the backend. The fixture sets Current before each test and clears it afterwards, so the queue
// may be called only between SetUp and TearDown.
constexpr std::uint32_t UserMessage = 0x0403;  // WM_USER + 3

class StandInWindows final : public fw::window_rules::NativeWindows {
 public:
  fw::window_rules::WindowTable<WindowRecord> Table;

  WindowRecord* FindLive(fw::WindowHandle window) override { return Table.FindLive(window); }
  std::vector<WindowRecord*> LiveWindows() override { return Table.LiveRecords(); }
  fw::WindowHandle Desktop() override { return nullptr; }
  fw::TRect DesktopRect() override { return {0, 0, 800, 600}; }
  WindowRecord& AddRecord() override {
    auto record = std::make_unique<WindowRecord>();
    // Made is raised before use, so the handles run 0x100, 0x200 and so on. None is null, which
    // the posting test uses for "no window".
    record->Handle = reinterpret_cast<fw::WindowHandle>(std::uintptr_t{0x100} * (++Made));
    WindowRecord& added = Table.Add(std::move(record));
    // A new window starts above the earlier ones; the paint order test relies on this when it
    // expects the second window first.
    fw::window_rules::RaiseToTop(added);
    return added;
  }
  fw::TRect InitialRect(const fw::TWindowAttr&) override { return {}; }
  void MakeNative(WindowRecord&, fw::TWindow&, fw::InstanceHandle) override {}
  void Map(WindowRecord&) override {}
  void Unmap(WindowRecord&) override {}
  bool Place(WindowRecord&, const fw::TRect&, bool) override { return true; }
  void DestructionBegins(WindowRecord&) override {}
  void Retire(WindowRecord&) override {}

  // A visible window, 30 x 40, with nothing invalid.
  fw::WindowHandle Add() {
    WindowRecord& record = AddRecord();
    record.Rect = {0, 0, 30, 40};
    // Set on the record directly rather than through Show, so the window starts without a message
    // or an invalid region of its own.
    record.Visible = true;
    return record.Handle;
  }

 private:
  std::uintptr_t Made = 0;
};

// What the stand-in's waits do and what the queue asked of it.
struct Script {
  StandInWindows Windows;
  fw::window_rules::MessageOrder Order;
  // Unless a test scripts it, a wait returns at once with nothing ready, so a peek at an empty
  // queue ends without blocking.
  std::function<Readiness(const WaitLimit&)> Wait = [](const WaitLimit&) { return Readiness{}; };
  std::vector<Readiness> Gathered;
  std::vector<WaitLimit::Kind> Waits;
  std::vector<TQueuedMessage> NotedPosts;
  int NotedQuits = 0;
};
// The backend's functions are static and have no object to keep state in, so they reach the
// running test's Script through this pointer. They dereference it unchecked.
Script* Current = nullptr;

struct StandInBackend {
  static fw::window_rules::NativeWindows& Native() { return Current->Windows; }
  static fw::window_rules::MessageOrder& Order() { return Current->Order; }
  static void Gather(Readiness ready) { Current->Gathered.push_back(ready); }
  static Readiness WaitForActivity(const WaitLimit& limit) {
    // Only the kind of limit is kept, noted before the scripted wait runs, so the count includes
    // the wait in progress.
    Current->Waits.push_back(limit.Of);
    return Current->Wait(limit);
  }
  // The kind matters here, not the length: it tells an empty peek's wait from the Forever of
  // WaitForMessage. The scripted wait does not sleep.
  static WaitLimit EmptyPeekLimit() { return WaitLimit::ForMilliseconds(1); }
  static void NotePost(const TQueuedMessage& message) { Current->NotedPosts.push_back(message); }
  static void NoteQuit() { ++Current->NotedQuits; }
};

using Queue = fw::window_rules::RuleQueueOps<StandInBackend>;

class RuleQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { Current = &script; }
  void TearDown() override { Current = nullptr; }

  std::optional<TQueuedMessage> Peek() {
    TQueuedMessage msg;
    if (!Queue::PeekAndRemove(msg)) return std::nullopt;
    return msg;
  }
  void Invalidate(fw::WindowHandle window) {
    // Works on the record without going through the queue. The window must be live, since the
    // result of FindLive is dereferenced.
    fw::window_rules::AddInvalid(script.Windows, *script.Windows.FindLive(window), nullptr, false);
  }
  void Validate(fw::WindowHandle window) { script.Windows.FindLive(window)->Region.Clear(); }

  Script script;
};

// The four sources are filled in the reverse of the expected order (paint, input, quit, post), so
// the order taken out cannot simply be the order put in.
TEST_F(RuleQueueTest, PostedThenQuitThenInputThenPaint) {
  const fw::WindowHandle window = script.Windows.Add();
  Invalidate(window);
  script.Order.QueueInput({window, fw::Wm::KeyDown, 0, 0});
  Queue::PostQuit(4);
  ASSERT_TRUE(Queue::PostWindowMessage(window, UserMessage, 1, 2));
  EXPECT_EQ(Peek()->Message, UserMessage);
  const auto quit = Peek();
  EXPECT_EQ(quit->Message, fw::Wm::Quit);
  EXPECT_EQ(quit->wParam, 4u);
  EXPECT_EQ(Peek()->Message, fw::Wm::KeyDown);
  EXPECT_EQ(Peek()->Message, fw::Wm::Paint);
  EXPECT_EQ(Peek()->Message, fw::Wm::Paint) << "a paint comes again until the window is validated";
  Validate(window);
  // Also shows that the quit is delivered once: it was taken above and does not come back, unlike
  // the paint.
  EXPECT_FALSE(Peek().has_value());
  EXPECT_EQ(script.NotedQuits, 1);
  // Only PostWindowMessage leads to NotePost here: the quit is counted apart, and the key went
  // straight into Order.
  ASSERT_EQ(script.NotedPosts.size(), 1u);
  EXPECT_EQ(script.NotedPosts[0].lParam, 2);
}

// As Windows does (and Wine, probed with two invalid windows): the
// topmost window paints first, whichever was made first.
TEST_F(RuleQueueTest, TheTopmostInvalidWindowPaintsFirst) {
  const fw::WindowHandle first = script.Windows.Add();
  const fw::WindowHandle second = script.Windows.Add();
  Invalidate(first);
  Invalidate(second);
  EXPECT_EQ(Peek()->Window, second);
  // Both windows are still invalid, so only the change of stacking makes the first one come next.
  fw::window_rules::RaiseToTop(*script.Windows.FindLive(first));
  EXPECT_EQ(Peek()->Window, first);
  Validate(first);
  EXPECT_EQ(Peek()->Window, second);
  // The second window keeps its invalid region; hiding it is enough to stop its paint.
  script.Windows.FindLive(second)->Visible = false;
  EXPECT_FALSE(Peek().has_value()) << "a hidden window is not painted";
}

TEST_F(RuleQueueTest, WhatAWaitFindsIsTakenInTheSamePeek) {
  const fw::WindowHandle window = script.Windows.Add();
  // The input arrives during the wait and is reported as Display, the first field of Readiness.
  // The peek therefore gathers again and looks a second time before it returns.
  script.Wait = [&](const WaitLimit&) {
    script.Order.QueueInput({window, fw::Wm::MouseMove, 0, 0});
    return Readiness{true, false};
  };
  const auto msg = Peek();
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->Message, fw::Wm::MouseMove);
  ASSERT_EQ(script.Waits.size(), 1u);
  EXPECT_EQ(script.Waits[0], WaitLimit::Kind::Milliseconds) << "an empty peek waits as the backend says";
  ASSERT_EQ(script.Gathered.size(), 2u) << "gathered before the wait and after it";
  EXPECT_TRUE(script.Gathered[1].Display);
}

TEST_F(RuleQueueTest, AWaitThatFindsNothingReportsAnEmptyQueue) {
  const fw::WindowHandle window = script.Windows.Add();
  // What comes without the wait finding it ready is the next peek's.
  script.Wait = [&](const WaitLimit&) {
    // Posted while the wait reports nothing ready. The first peek must go by that report and not
    // look again, which leaves the message for the second peek.
    script.Order.Post({window, UserMessage, 0, 0});
    return Readiness{};
  };
  EXPECT_FALSE(Peek().has_value());
  EXPECT_EQ(script.Gathered.size(), 1u) << "nothing to gather after a wait that found nothing";
  EXPECT_EQ(Peek()->Message, UserMessage);
  EXPECT_EQ(script.Waits.size(), 1u) << "a peek that finds something does not wait";
}

TEST_F(RuleQueueTest, WaitMessageWaitsWithoutLimitUntilSomethingWaits) {
  const fw::WindowHandle window = script.Windows.Add();
  int waits = 0;
  // Two rounds are expected. The first wait returns Signal with nothing queued, so the queue
  // gathers and waits again; the second invalidates the window and returns Display, and the queue
  // then finds the paint. With the gathering before the first wait, that makes three.
  script.Wait = [&](const WaitLimit& limit) {
    EXPECT_EQ(limit.Of, WaitLimit::Kind::Forever);
    // A signal that leaves nothing, then input.
    if (++waits == 2) Invalidate(window);
    return Readiness{waits == 2, waits == 1};
  };
  Queue::WaitForMessage();
  EXPECT_EQ(waits, 2);
  ASSERT_EQ(script.Gathered.size(), 3u);
  EXPECT_TRUE(script.Gathered[1].Signal);
  EXPECT_TRUE(script.Gathered[2].Display);
  EXPECT_EQ(Peek()->Message, fw::Wm::Paint);
  // The window was never validated, so its paint still waits after the peek above and this call
  // returns without a wait.
  Queue::WaitForMessage();
  EXPECT_EQ(waits, 2) << "something waits: no wait";
}

TEST_F(RuleQueueTest, PostMessageToNoWindowPostsToTheThreadAndToAGoneOneFails) {
  const fw::WindowHandle window = script.Windows.Add();
  EXPECT_TRUE(Queue::PostWindowMessage(nullptr, UserMessage, 0, 0));
  // The flag alone makes the window gone for posting; its record is not taken out of the table.
  script.Windows.FindLive(window)->Destroyed = true;
  EXPECT_FALSE(Queue::PostWindowMessage(window, UserMessage, 0, 0));
  EXPECT_EQ(script.NotedPosts.size(), 2u) << "a failed post is noted too";
  const auto msg = Peek();
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->Window, nullptr);
  Queue::Dispatch(*msg);  // to nobody: dropped
  EXPECT_FALSE(Peek().has_value());
}

}  // namespace
