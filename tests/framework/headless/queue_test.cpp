// The headless message queue: the order in which messages come, paints
// made from the invalid box, and the blocking points.
#include <optional>
#include <string>
#include <vector>

#include "framework/backend.h"
#include "framework/system.h"
#include "tests/support/headless_fixture.h"

namespace {

using fwtest::HeadlessTest;
using fwtest::RecordingWindow;
namespace headless = fw::headless;
namespace backend = fw::backend;

constexpr std::uint32_t UserMessage = 0x0400;

// A visible 200 x 100 popup at (10, 20) whose first paint is done.
class QueueTest : public HeadlessTest {
 protected:
  // Showing the window invalidates it, so that paint is validated here and the queue checked to be
  // empty. The logs and Received are cleared last, which lets each test count from zero.
  void SetUp() override {
    HeadlessTest::SetUp();
    window.Attr.Style = fw::Ws::Popup;
    window.Attr.X = 10;
    window.Attr.Y = 20;
    window.Attr.W = 200;
    window.Attr.H = 100;
    ASSERT_TRUE(window.Create());
    window.Show(fw::Sw::Show);
    Validate();
    ASSERT_FALSE(Peek().has_value());
    headless::ClearLogs();
    window.Received.clear();
  }

  // Takes the next message, or gives nullopt when none waits. A paint is only reported, not used
  // up: it comes again until the window is validated. An empty check also runs the idle handler if
  // one is set.
  std::optional<fw::TQueuedMessage> Peek() {
    fw::TQueuedMessage msg;
    if (!backend::PeekAndRemove(msg)) return std::nullopt;
    return msg;
  }

  // What BeginPaint reports, then EndPaint.
  struct PaintResult {
    fw::TRect Rect;
    bool Erase;
  };
  PaintResult Validate() { return Validate(window.GetHandle()); }
  // Validates without dispatching, so the window's own paint handling does not run and nothing is
  // added to Received. The state from BeginPaint must go to the matching EndPaint.
  static PaintResult Validate(fw::WindowHandle handle) {
    PaintResult result{};
    void* state = nullptr;
    backend::BeginPaint(handle, result.Rect, result.Erase, state);
    backend::EndPaint(handle, state);
    return result;
  }

  fw::WindowHandle Handle() const { return window.GetHandle(); }

  RecordingWindow window;
};

// The calls are made in a mixed order on purpose. Quit waits behind posted messages, even one
// posted after it, and carries its exit code 4 in wParam and no window. Within the posted messages
// and within the input, the order of arrival is kept.
TEST_F(QueueTest, PostedMessagesThenQuitThenInputThenPaint) {
  headless::QueueInput(Handle(), fw::Wm::KeyDown, 'A', 0);
  fw::InvalidateWindowRect(Handle(), nullptr, false);
  fw::PostWindowMessage(Handle(), UserMessage, 1, 0);
  backend::PostQuit(4);
  fw::PostWindowMessage(Handle(), UserMessage, 2, 0);
  headless::QueueInput(Handle(), fw::Wm::KeyUp, 'A', 0);

  struct Expected {
    std::uint32_t Message;
    fw::WParam wParam;
    fw::WindowHandle Window;
  };
  const std::vector<Expected> expected = {
      {UserMessage, 1, Handle()},     {UserMessage, 2, Handle()},    {fw::Wm::Quit, 4, nullptr},
      {fw::Wm::KeyDown, 'A', Handle()}, {fw::Wm::KeyUp, 'A', Handle()}, {fw::Wm::Paint, 0, Handle()},
  };
  for (const auto& e : expected) {
    const auto msg = Peek();
    ASSERT_TRUE(msg.has_value());
    EXPECT_EQ(msg->Message, e.Message);
    EXPECT_EQ(msg->wParam, e.wParam);
    EXPECT_EQ(msg->Window, e.Window);
  }
}

// A paint is made from the invalid region at each check and is not an entry in the queue, so
// taking it three times does not use it up.
TEST_F(QueueTest, APaintKeepsComingUntilTheWindowIsValidated) {
  fw::InvalidateWindowRect(Handle(), nullptr, false);
  for (int i = 0; i < 3; ++i) {
    const auto msg = Peek();
    ASSERT_TRUE(msg.has_value());
    EXPECT_EQ(msg->Message, fw::Wm::Paint);
  }
  // Input that arrives while the paint is pending still comes first.
  headless::QueueInput(Handle(), fw::Wm::KeyDown);
  EXPECT_EQ(Peek()->Message, fw::Wm::KeyDown);
  EXPECT_EQ(Peek()->Message, fw::Wm::Paint);

  // Dispatching it runs the window's paint handling, which validates.
  backend::Dispatch(*Peek());
  EXPECT_FALSE(Peek().has_value());
}

// QuitPosted stays true after the message has been taken: it tells that a quit was requested, not
// that one still waits.
TEST_F(QueueTest, TheQuitMessageComesOnce) {
  backend::PostQuit(0);
  EXPECT_EQ(Peek()->Message, fw::Wm::Quit);
  EXPECT_FALSE(Peek().has_value());
  EXPECT_TRUE(headless::QuitPosted());
}

// Invalidated and Erase run in parallel, one flag for each rectangle, and must have the same
// length because the test indexes both with one counter.
struct PaintCase {
  const char* Name;
  std::vector<std::optional<fw::TRect>> Invalidated;  // nullopt: the whole client area
  std::vector<bool> Erase;
  std::optional<fw::TRect> Expected;  // nullopt: nothing to paint
  bool ExpectedErase;
};

class PaintRectTest : public QueueTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintRectTest, ThePaintRectangleIsTheBoundingBoxOfTheInvalidRegionInTheClientArea) {
  const PaintCase& c = GetParam();
  for (std::size_t i = 0; i < c.Invalidated.size(); ++i) {
    // A null pointer asks for the whole client area; otherwise the pointer refers to the rectangle
    // held in the test parameter, which outlives the call.
    const fw::TRect* rect = c.Invalidated[i] ? &*c.Invalidated[i] : nullptr;
    // The call succeeds even for a rectangle that adds nothing, such as one wholly outside the
    // client area.
    EXPECT_TRUE(fw::InvalidateWindowRect(Handle(), rect, c.Erase[i]));
  }
  // Every call is logged as it was made.
  EXPECT_EQ(headless::Invalidations().size(), c.Invalidated.size());

  const auto msg = Peek();
  if (!c.Expected) {
    EXPECT_FALSE(msg.has_value());
    return;
  }
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->Message, fw::Wm::Paint);
  const PaintResult painted = Validate();
  EXPECT_EQ(painted.Rect, *c.Expected);
  EXPECT_EQ(painted.Erase, c.ExpectedErase);
  EXPECT_FALSE(Peek().has_value());
}

// For TwoApart the box takes the smallest left and top (10, 5) and the largest right and bottom
// (160, 20). Left 200 is already outside a client 200 wide, and a right of 40 before a left of 50
// makes the rectangle empty. A rectangle that adds no area does not add its erase flag either, so
// OutsidePartAddsNothing expects false.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PaintRectTest,
    ::testing::Values(
        PaintCase{"OneRectangle", {fw::TRect{10, 10, 20, 20}}, {false}, fw::TRect{10, 10, 20, 20}, false},
        PaintCase{"TwoApart",
                  {fw::TRect{10, 10, 20, 20}, fw::TRect{150, 5, 160, 15}},
                  {false, false},
                  fw::TRect{10, 5, 160, 20},
                  false},
        PaintCase{"WholeClient", {std::nullopt}, {false}, fw::TRect{0, 0, 200, 100}, false},
        PaintCase{"ClippedToClient", {fw::TRect{-5, -5, 300, 50}}, {false}, fw::TRect{0, 0, 200, 50}, false},
        PaintCase{"WhollyOutside", {fw::TRect{200, 0, 250, 50}}, {true}, std::nullopt, false},
        PaintCase{"Unnormalised", {fw::TRect{50, 50, 40, 60}}, {true}, std::nullopt, false},
        PaintCase{"OutsidePartAddsNothing",
                  {fw::TRect{10, 10, 20, 20}, fw::TRect{500, 500, 600, 600}},
                  {false, true},
                  fw::TRect{10, 10, 20, 20},
                  false},
        PaintCase{"AnyEraseErases",
                  {fw::TRect{0, 0, 5, 5}, fw::TRect{1, 1, 2, 2}, fw::TRect{3, 3, 4, 4}},
                  {false, true, false},
                  fw::TRect{0, 0, 5, 5},
                  true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The log keeps the rectangle unclipped, unlike the region that is painted. A null rectangle is
// logged with WholeClient set and the client area of that moment as its Rect.
TEST_F(QueueTest, TheInvalidationLogKeepsWhatWasAsked) {
  const fw::TRect outside{-10, -10, 500, 500};
  fw::InvalidateWindowRect(Handle(), &outside, true);
  fw::InvalidateWindowRect(Handle(), nullptr, false);
  const auto log = headless::Invalidations();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].Window, Handle());
  EXPECT_FALSE(log[0].WholeClient);
  EXPECT_EQ(log[0].Rect, outside);
  EXPECT_TRUE(log[0].Erase);
  EXPECT_TRUE(log[1].WholeClient);
  EXPECT_EQ(log[1].Rect, (fw::TRect{0, 0, 200, 100}));
  EXPECT_FALSE(log[1].Erase);
}

// Invalidating while hidden reports success but stores nothing, so the full box found later comes
// from Show, which also asks for an erase.
TEST_F(QueueTest, AHiddenWindowCollectsNoInvalidRegionAndShowingItInvalidatesItAll) {
  window.Show(fw::Sw::Hide);
  const fw::TRect rect{1, 1, 2, 2};
  EXPECT_TRUE(fw::InvalidateWindowRect(Handle(), &rect, false));
  EXPECT_FALSE(Peek().has_value());

  window.Show(fw::Sw::Show);
  fw::TRect box;
  // InvalidBox only looks: the region is still there for Validate to report.
  ASSERT_TRUE(headless::InvalidBox(Handle(), box));
  EXPECT_EQ(box, (fw::TRect{0, 0, 200, 100}));
  const PaintResult painted = Validate();
  EXPECT_EQ(painted.Rect, (fw::TRect{0, 0, 200, 100}));
  EXPECT_TRUE(painted.Erase);
}

// The second invalidation leaves a box pending from x 150 to 190, wholly outside the new width of
// 100. The flags make SetWindowPosition ignore the zero position and the null window to insert
// after, so only the size changes.
TEST_F(QueueTest, ResizingAVisibleWindowRepaintsItsWholeNewClientArea) {
  const fw::TRect rect{150, 50, 190, 90};
  fw::InvalidateWindowRect(Handle(), &rect, false);
  Validate();
  fw::InvalidateWindowRect(Handle(), &rect, false);
  ASSERT_TRUE(fw::SetWindowPosition(Handle(), nullptr, 0, 0, 100, 100, fw::Swp::NoMove | fw::Swp::NoZOrder));
  // Nothing of the old box outside the new client area is left.
  EXPECT_EQ(Validate().Rect, (fw::TRect{0, 0, 100, 100}));
}

// The other window's message is posted between those of the destroyed one, which shows that
// removal goes by window and spares the rest of the queue.
TEST_F(QueueTest, DestroyingAWindowDropsItsQueuedMessagesAndItsPaint) {
  RecordingWindow other;
  ASSERT_TRUE(other.Create());
  fw::PostWindowMessage(Handle(), UserMessage, 0, 0);
  fw::PostWindowMessage(other.GetHandle(), UserMessage, 0, 0);
  headless::QueueInput(Handle(), fw::Wm::KeyDown);
  fw::InvalidateWindowRect(Handle(), nullptr, false);
  // The handle is copied before Destroy because the test still posts to it afterwards.
  const fw::WindowHandle gone = Handle();
  window.Destroy();

  const auto msg = Peek();
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->Window, other.GetHandle());
  EXPECT_FALSE(Peek().has_value());
  // Posting to it now fails, and is still logged.
  EXPECT_FALSE(fw::PostWindowMessage(gone, UserMessage, 0, 0));
  EXPECT_EQ(headless::PostedMessages().back().Window, gone);
}

TEST_F(QueueTest, InvalidatingNoWindowInvalidatesEveryWindowAndTheTopmostPaintsFirst) {
  RecordingWindow top;
  top.Attr.Style = fw::Ws::Popup;
  top.Attr.W = 50;
  top.Attr.H = 50;
  ASSERT_TRUE(top.Create());
  top.Show(fw::Sw::Show);
  // Clears the paint left by showing this window; otherwise its invalid box below would prove
  // nothing about the call with a null window.
  Validate(top.GetHandle());

  EXPECT_TRUE(fw::InvalidateWindowRect(nullptr, nullptr, false));
  fw::TRect box;
  EXPECT_TRUE(headless::InvalidBox(Handle(), box));
  EXPECT_TRUE(headless::InvalidBox(top.GetHandle(), box));
  EXPECT_EQ(Peek()->Window, top.GetHandle());
  // Dispatching this hand-made paint validates the top window, which lets the paint of the window
  // beneath come through.
  backend::Dispatch({top.GetHandle(), fw::Wm::Paint, 0, 0});
  EXPECT_EQ(Peek()->Window, Handle());
}

// The failed request is logged too, so a count of logged invalidations is a count of calls, not of
// successes.
TEST_F(QueueTest, InvalidatingADestroyedWindowFails) {
  const fw::WindowHandle gone = Handle();
  window.Destroy();
  EXPECT_FALSE(fw::InvalidateWindowRect(gone, nullptr, false));
  EXPECT_EQ(headless::Invalidations().size(), 1u);  // still logged
}

// A null window is accepted as a target when posting, but dispatching such a message reaches no
// window object.
TEST_F(QueueTest, ThreadMessagesAreQueuedAndDispatchedToNobody) {
  EXPECT_TRUE(fw::PostWindowMessage(nullptr, UserMessage, 0, 0));
  const auto msg = Peek();
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->Window, nullptr);
  backend::Dispatch(*msg);
  EXPECT_TRUE(window.Received.empty());
}

TEST_F(QueueTest, DispatchDeliversToTheBoundObject) {
  headless::QueueInput(Handle(), fw::Wm::KeyDown, 0x41, 7);
  backend::Dispatch(*Peek());
  ASSERT_EQ(window.Received.size(), 1u);
  EXPECT_EQ(window.Received[0].Message, fw::Wm::KeyDown);
  EXPECT_EQ(window.Received[0].wParam, 0x41u);
  EXPECT_EQ(window.Received[0].lParam, 7);
  EXPECT_EQ(window.Received[0].Window, Handle());
}

// The handler runs inside a check that found nothing, and that check does not look again. What the
// handler posts is therefore seen one Peek later. A pending paint counts as something waiting and
// holds the handler back.
TEST_F(QueueTest, TheIdleHandlerRunsOnlyWhenNothingAtAllWaits) {
  int idleRuns = 0;
  headless::SetIdleHandler([&] {
    ++idleRuns;
    fw::PostWindowMessage(Handle(), UserMessage, 0, 0);
  });
  fw::InvalidateWindowRect(Handle(), nullptr, false);
  EXPECT_EQ(Peek()->Message, fw::Wm::Paint);
  EXPECT_EQ(idleRuns, 0);
  Validate();
  // Nothing waits: the handler runs and this check still finds nothing ...
  EXPECT_FALSE(Peek().has_value());
  EXPECT_EQ(idleRuns, 1);
  // ... the next one takes what it posted.
  EXPECT_EQ(Peek()->Message, UserMessage);
  EXPECT_EQ(idleRuns, 1);
}

// WaitCount counts just the waits that found nothing to deliver, so it stays at 0 here.
TEST_F(QueueTest, WaitingReturnsAtOnceWhenSomethingWaits) {
  int handlerRuns = 0;
  headless::SetWaitHandler([&] { ++handlerRuns; });
  fw::InvalidateWindowRect(Handle(), nullptr, false);  // a paint is enough
  backend::WaitForMessage();
  EXPECT_EQ(handlerRuns, 0);
  EXPECT_EQ(headless::WaitCount(), 0);
}

// The handler stands in for the outside world during a blocking wait: it has to queue something
// before it returns, which then ends the wait.
TEST_F(QueueTest, WaitingWithNothingToDeliverRunsTheWaitHandler) {
  headless::SetWaitHandler([&] { headless::QueueInput(Handle(), fw::Wm::KeyDown); });
  backend::WaitForMessage();
  EXPECT_EQ(headless::WaitCount(), 1);
  EXPECT_EQ(Peek()->Message, fw::Wm::KeyDown);
}

// The handler goes on running after it has removed itself, so its PostQuit still takes effect and
// ends the wait.
TEST_F(QueueTest, AWaitHandlerMayReplaceItself) {
  headless::SetWaitHandler([&] {
    headless::SetWaitHandler(nullptr);
    backend::PostQuit(0);
  });
  backend::WaitForMessage();
  EXPECT_EQ(Peek()->Message, fw::Wm::Quit);
}

using QueueDeathTest = QueueTest;

// EXPECT_DEATH runs the statement in a child process and matches its error output, so the abort
// does not end the test program. SetUp has left the queue empty, and no handler is set that could
// fill it.
TEST_F(QueueDeathTest, WaitingWithoutAWaitHandlerIsFatal) {
  EXPECT_DEATH(backend::WaitForMessage(), "would block forever");
}

// Having a handler is not enough: the queue is checked again after it returns, and an empty one
// aborts instead of waiting for good.
TEST_F(QueueDeathTest, AWaitHandlerThatDeliversNothingIsFatal) {
  headless::SetWaitHandler([] {});
  EXPECT_DEATH(backend::WaitForMessage(), "left nothing to deliver");
}

// The loop has no exit of its own; only the backend's abort on repeated empty checks ends it. With
// no idle handler set, nothing could ever arrive between two checks.
TEST_F(QueueDeathTest, PollingWhileNothingChangesIsFatal) {
  EXPECT_DEATH(
      {
        fw::TQueuedMessage msg;
        for (;;) backend::PeekAndRemove(msg);
      },
      "would poll forever");
}

}  // namespace
