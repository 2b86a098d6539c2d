// The headless clock, cursor and mouse input, and the recorded system
// requests.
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

// TickCount returns the stored value and only then adds the step, so two reads from 1000 with step
// 16 give 1000 and 1016 and leave 1032 stored. Setting the step to 0 does not undo the advance
// already made.
TEST_F(HeadlessTest, TheClockReadsWhatWasSetAndMovesOnAfterEachReadByTheStep) {
  EXPECT_EQ(fw::TickCount(), 0u);
  headless::SetTickCount(1000);
  headless::SetTickAutoAdvance(16);
  EXPECT_EQ(fw::TickCount(), 1000u);
  EXPECT_EQ(fw::TickCount(), 1016u);
  EXPECT_EQ(headless::PeekTickCount(), 1032u);
  EXPECT_EQ(headless::PeekTickCount(), 1032u);  // peeking does not advance
  headless::SetTickAutoAdvance(0);
  EXPECT_EQ(fw::TickCount(), 1032u);
  EXPECT_EQ(fw::TickCount(), 1032u);
}

// Start is set first, Advance is added once before the first read, and Step is added after each
// read.
struct WrapCase {
  std::uint32_t Start;
  std::uint32_t Step;
  std::uint32_t Advance;
  std::uint32_t Expected[3];  // three reads
};

class ClockWrapTest : public HeadlessTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ClockWrapTest, TheClockWrapsModulo2To32) {
  const WrapCase& c = GetParam();
  headless::SetTickCount(c.Start);
  headless::AdvanceTicks(c.Advance);
  headless::SetTickAutoAdvance(c.Step);
  for (const std::uint32_t expected : c.Expected) EXPECT_EQ(fw::TickCount(), expected);
}

// The sums drop everything above 32 bits: 0xFFFFFFF0 + 0x10 gives 0, and 0xFFFFFFFF + 2 gives 1,
// which a step of 0 then repeats.
INSTANTIATE_TEST_SUITE_P(Wraps, ClockWrapTest,
                         ::testing::Values(WrapCase{0xFFFFFFF0u, 0x10, 0, {0xFFFFFFF0u, 0, 0x10}},
                                           WrapCase{0xFFFFFFFFu, 1, 0, {0xFFFFFFFFu, 0, 1}},
                                           WrapCase{0xFFFFFFFFu, 0, 2, {1, 1, 1}},
                                           WrapCase{0x80000000u, 0x80000000u, 0, {0x80000000u, 0, 0x80000000u}}));

// The count is signed and does not stop at 0 on either side, so each hide needs its own show:
// after two hides, one show still leaves -1.
TEST_F(HeadlessTest, TheCursorCountMovesByOneAndShowMouseCursorReturnsTheNewCount) {
  EXPECT_EQ(headless::CursorShowCount(), 0);
  EXPECT_EQ(fw::ShowMouseCursor(false), -1);
  EXPECT_EQ(fw::ShowMouseCursor(false), -2);
  EXPECT_EQ(fw::ShowMouseCursor(true), -1);
  EXPECT_EQ(headless::CursorShowCount(), -1);
  EXPECT_EQ(fw::ShowMouseCursor(true), 0);
  EXPECT_EQ(fw::ShowMouseCursor(true), 1);
}

struct CursorCase {
  fw::TPoint Set;
  fw::TPoint Expected;
};

class CursorPositionTest : public HeadlessTest, public ::testing::WithParamInterface<CursorCase> {};

// The same point goes through SetCursorPosition and MoveMouse, and both must clamp each axis by
// itself to 0..639 and 0..479.
TEST_P(CursorPositionTest, TheCursorStaysOnTheScreen) {
  headless::SetDesktopSize(640, 480);
  headless::SetCursorPosition(GetParam().Set);
  fw::TPoint point;
  ASSERT_TRUE(fw::GetCursorPosition(point));
  EXPECT_EQ(point, GetParam().Expected);
  // Moves the cursor off the first result, so that the second check cannot pass on the position
  // SetCursorPosition left.
  headless::SetCursorPosition({1, 1});
  headless::MoveMouse(GetParam().Set);
  ASSERT_TRUE(fw::GetCursorPosition(point));
  EXPECT_EQ(point, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Points, CursorPositionTest,
                         ::testing::Values(CursorCase{{0, 0}, {0, 0}}, CursorCase{{639, 479}, {639, 479}},
                                           CursorCase{{640, 480}, {639, 479}}, CursorCase{{-5, 100}, {0, 100}},
                                           CursorCase{{INT32_MIN, INT32_MAX}, {0, 479}}));

// The clamp also applies when the desktop size changes, not just when the cursor moves.
TEST_F(HeadlessTest, ShrinkingTheDesktopKeepsTheCursorOnIt) {
  headless::SetCursorPosition({1000, 700});
  headless::SetDesktopSize(800, 600);
  fw::TPoint point;
  fw::GetCursorPosition(point);
  EXPECT_EQ(point, (fw::TPoint{799, 599}));
}

// Two overlapping popups: "below" at (0, 0) 400 x 300, shown first;
// "above" at (100, 50) 200 x 100, shown last. Only "below" is active when
// "above" is shown without activation.
class MouseTest : public HeadlessTest {
 protected:
  // The queue is emptied last because showing a window leaves messages that would upset the exact
  // counts of queued messages in the tests.
  void SetUp() override {
    HeadlessTest::SetUp();
    Place(below, 0, 0, 400, 300);
    Place(above, 100, 50, 200, 100);
    below.Show(fw::Sw::Show);
    constexpr int ShowNoActivate = 8;
    above.Show(ShowNoActivate);
    DrainQueue();
  }
  // The popup's client area begins at its own top left corner, so with X = 100 and Y = 50 the
  // screen point {150, 60} is the client point {50, 10}.
  static void Place(RecordingWindow& window, int x, int y, int w, int h) {
    window.Attr.Style = fw::Ws::Popup;
    window.Attr.X = x;
    window.Attr.Y = y;
    window.Attr.W = w;
    window.Attr.H = h;
    ASSERT_TRUE(window.Create());
  }
  // Dispatches each message as well as removing it: a pending paint is offered again until the
  // window has handled it, so removal alone would not end the loop.
  static void DrainQueue() {
    fw::TQueuedMessage msg;
    while (fw::backend::PeekAndRemove(msg)) fw::backend::Dispatch(msg);
  }
  RecordingWindow below;
  RecordingWindow above;
};

struct MouseCase {
  const char* Name;
  fw::TPoint Screen;
  const char* Target;  // "above", "below" or null
  fw::TPoint Client;
};

class MouseTargetTest : public MouseTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseTargetTest, MovementGoesToTheTopmostVisibleWindowUnderThePointElseTheActiveOne) {
  const MouseCase& c = GetParam();
  headless::MoveMouse(c.Screen);
  const auto queued = headless::QueuedMessages();
  ASSERT_EQ(queued.size(), 1u);
  const fw::WindowHandle expected = std::string(c.Target) == "above" ? above.GetHandle() : below.GetHandle();
  EXPECT_EQ(queued[0].Window, expected);
  EXPECT_EQ(queued[0].Message, fw::Wm::MouseMove);
  EXPECT_EQ(queued[0].wParam, 0u);
  // Rebuilds the queued entry as a TMessage so that Point() can unpack the client coordinates from
  // lParam.
  const fw::TMessage asMessage{queued[0].Window, queued[0].Message, queued[0].wParam, queued[0].lParam, 0};
  EXPECT_EQ(asMessage.Point(), c.Client);
}

// The right edge is exclusive: "above" spans x 100 to 299, so 300 falls through to "below". {500,
// 400} lies outside both windows, and its coordinates are not clamped to the client area of the
// active one.
INSTANTIATE_TEST_SUITE_P(
    Points, MouseTargetTest,
    ::testing::Values(MouseCase{"OverBoth", {150, 60}, "above", {50, 10}},
                      MouseCase{"AboveTopLeftCorner", {100, 50}, "above", {0, 0}},
                      MouseCase{"JustRightOfAbove", {300, 60}, "below", {300, 60}},
                      MouseCase{"OverBelowOnly", {10, 290}, "below", {10, 290}},
                      MouseCase{"OverNoWindowGoesToTheActive", {500, 400}, "below", {500, 400}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Hiding "below" takes away the active window, and "above", still visible, does not become active
// in its place. The point misses "above" too, so nobody receives the move, yet the cursor itself
// still goes there.
TEST_F(MouseTest, MovementOverNoWindowWithNoActiveWindowQueuesNothing) {
  below.Show(fw::Sw::Hide);
  ASSERT_EQ(headless::ActiveWindow(), nullptr);
  headless::MoveMouse({500, 400});
  EXPECT_TRUE(headless::QueuedMessages().empty());
  fw::TPoint point;
  fw::GetCursorPosition(point);
  EXPECT_EQ(point, (fw::TPoint{500, 400}));
}

TEST_F(MouseTest, MovementToTheSamePointStillQueuesAMove) {
  headless::SetCursorPosition({10, 10});
  headless::MoveMouse({10, 10});
  EXPECT_EQ(headless::QueuedMessages().size(), 1u);
}

TEST_F(HeadlessTest, PriorityRequestsAreRecordedInOrder) {
  fw::SetProcessIdlePriority();
  fw::SetThreadLowestPriority();
  EXPECT_EQ(headless::PriorityRequests(),
            (std::vector<headless::PriorityRequest>{headless::PriorityRequest::ProcessIdle,
                                                    headless::PriorityRequest::ThreadLowest}));
  headless::Reset();
  EXPECT_TRUE(headless::PriorityRequests().empty());
}

// A null text is recorded as an empty string, and a box with no owner, caption or flags is
// answered with Ok like the other.
TEST_F(HeadlessTest, MessageBoxesAreRecordedAndAnsweredWithOk) {
  const fw::WindowHandle owner = headless::CreateTopLevelDialogWindow("owner");
  EXPECT_EQ(fw::ShowMessageBox(owner, "Texte é", "Légende", fw::Mb::IconWarning), fw::Id::Ok);
  EXPECT_EQ(fw::ShowMessageBox(nullptr, nullptr, nullptr, 0), fw::Id::Ok);
  const auto boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Owner, owner);
  EXPECT_EQ(boxes[0].Text, "Texte é");
  EXPECT_EQ(boxes[0].Caption, "Légende");
  EXPECT_EQ(boxes[0].Flags, fw::Mb::IconWarning);
  EXPECT_EQ(boxes[1].Text, "");
}

}  // namespace
