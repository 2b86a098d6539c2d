// The frame step against the clock and the window system's logs, on the
// headless platform: the speed ramp's timing, the first frame, and the
// rectangles each frame invalidates.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "framework/headless/headless.h"
#include "leaves/leaf_geometry.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

// Steps the animation on a clock the tests set by hand and checks the speed, the random draws and
// the logged invalidations. Time stands still unless a test moves it or turns on auto-advance. A
// frame raises Speed before it moves the leaves, so the first step already takes effect in the
// same frame. Logs pile up across frames, so tests that count invalidations clear them before the
// frame.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
using FrameStepTest = LeafTest;

// --- Speed -------------------------------------------------------------------

struct RampCase {
  const char* Target;
  std::vector<std::int32_t> Speeds;  // after each frame, frames 51 ms apart
};
void PrintTo(const RampCase& c, std::ostream* os) { *os << "target " << c.Target; }

class SpeedRampTest : public LeafTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(SpeedRampTest, ClimbsByTwoUpToTheTarget) {
  Settings(nullptr, GetParam().Target, "1");
  TestLeafWindow& w = BuildOnScreen();
  // LastRampTick starts at 0, so at tick 1000 the very first frame may already step.
  fw::headless::SetTickCount(1000);
  for (const std::int32_t expected : GetParam().Speeds) {
    w.AdvanceFrame();
    EXPECT_EQ(w.Speed, expected);
    // 51 ms is the shortest gap that allows a step, so the speed can climb on the next frame too.
    fw::headless::AdvanceTicks(51);
  }
}

// The last step is cut to the target: with 5 the speed goes 2, 4, then 5 instead of 6. Targets of
// 0 and -8 leave it at 0, as the ramp does not run downwards.
INSTANTIATE_TEST_SUITE_P(Targets, SpeedRampTest,
                         ::testing::Values(RampCase{"5", {2, 4, 5, 5}}, RampCase{"1", {1, 1}},
                                           RampCase{"30", {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 30}},
                                           RampCase{"0", {0, 0}}, RampCase{"-8", {0, 0}}));

struct RampTickCase {
  std::uint32_t LastRamp;
  std::uint32_t Now;
  bool Steps;
};
void PrintTo(const RampTickCase& c, std::ostream* os) { *os << c.LastRamp << " to " << c.Now; }

class RampTickTest : public LeafTest, public ::testing::WithParamInterface<RampTickCase> {};

TEST_P(RampTickTest, StepsOnlyWhenMoreThanFiftyMillisecondsPassed) {
  const RampTickCase& c = GetParam();
  TestLeafWindow& w = BuildOnScreen();
  // Set after creation, so that the difference to the clock is exactly the one of the case.
  w.LastRampTick = c.LastRamp;
  fw::headless::SetTickCount(c.Now);
  w.AdvanceFrame();
  EXPECT_EQ(w.Speed, c.Steps ? 2 : 0);
  // Without a step the old tick must stay, or frames closer together than 51 ms would keep pushing
  // the next step away.
  EXPECT_EQ(w.LastRampTick, c.Steps ? c.Now : c.LastRamp);
}

// A gap of 50 is too short and 51 is enough. Across the wrap, 0x22 - 0xFFFFFFF0 is 0x32, or 50,
// and 0x23 gives 51. A clock one tick behind, 999 after 1000, counts as a gap of 4294967295 and
// steps.
INSTANTIATE_TEST_SUITE_P(Ticks, RampTickTest,
                         ::testing::Values(RampTickCase{1000, 1050, false}, RampTickCase{1000, 1051, true},
                                           RampTickCase{0, 50, false}, RampTickCase{0, 51, true},
                                           // The difference is taken modulo 2^32.
                                           RampTickCase{0xFFFFFFF0u, 0x22, false},
                                           RampTickCase{0xFFFFFFF0u, 0x23, true},
                                           RampTickCase{1000, 999, true}));

TEST_F(FrameStepTest, ASpeedStepReadsTheClockTwiceAndKeepsTheSecondReading) {
  TestLeafWindow& w = BuildOnScreen();
  fw::headless::SetTickCount(1000);
  // Each reading now moves the clock on by 7: the comparison reads 1000, the stored tick is the
  // second reading, 1007, and the clock is left at 1014.
  fw::headless::SetTickAutoAdvance(7);
  w.AdvanceFrame();
  EXPECT_EQ(w.LastRampTick, 1007u);
  EXPECT_EQ(fw::headless::PeekTickCount(), 1014u);

  w.AdvanceFrame();  // too soon for a step: one reading
  EXPECT_EQ(fw::headless::PeekTickCount(), 1021u);

  w.Speed = w.TargetSpeed;  // at the target: no reading at all
  w.AdvanceFrame();
  EXPECT_EQ(fw::headless::PeekTickCount(), 1021u);
}

TEST_F(FrameStepTest, SpeedNearTheTopOfTheRangeIsCappedAtTheTarget) {
  Settings(nullptr, "2147483647", "3");
  TestLeafWindow& w = BuildOnScreen();
  ASSERT_EQ(w.TargetSpeed, Int32Max);
  // A plain step of 2 from here would pass the largest int32, so the cap has to work without
  // overflowing.
  w.Speed = Int32Max - 1;
  fw::headless::SetTickCount(100);
  w.AdvanceFrame();
  EXPECT_EQ(w.Speed, Int32Max);
}

// --- The first frames ---------------------------------------------------------

TEST_F(FrameStepTest, TheFirstFrameMakesEveryLeafReenterOnce) {
  TestLeafWindow& w = BuildOnScreen();  // the default texts: 20 leaves, target 30
  const int drawsBefore = Random.DrawsTaken;
  fw::headless::SetTickCount(1000);
  w.AdvanceFrame();
  EXPECT_EQ(Random.DrawsTaken - drawsBefore, 8 * 20);
  for (int i = 0; i < w.LeafCount; ++i) EXPECT_EQ(w.LeafDepth[i], 2000) << i;  // all draws 0
}

TEST_F(FrameStepTest, ATargetSpeedOfZeroKeepsEveryLeafAtTheCentreAndStillInvalidates) {
  Settings("3 2", "0", "20");
  TestLeafWindow& w = BuildOnScreen();
  const int drawsBefore = Random.DrawsTaken;
  for (int frame = 0; frame < 10; ++frame) {
    fw::headless::ClearLogs();
    // 60 ms would be enough for a step, so it is the target and not the clock that holds the speed
    // at 0.
    fw::headless::AdvanceTicks(60);
    w.AdvanceFrame();
    EXPECT_EQ(fw::headless::Invalidations().size(), 20u);
  }
  EXPECT_EQ(Random.DrawsTaken, drawsBefore);
  EXPECT_EQ(w.Speed, 0);
  for (int i = 0; i < w.LeafCount; ++i) {
    EXPECT_EQ(w.LeafDepth[i], -100);
    EXPECT_EQ(w.LeafX[i], 0);
    EXPECT_EQ(w.LeafY[i], 0);
    // The spin goes on without motion. Ten additions may round differently from one product, hence
    // the tolerant comparison.
    EXPECT_DOUBLE_EQ(w.LeafSpinA[i], 10 * w.SpinStepA);
  }
}

// --- Changed rectangles ------------------------------------------------------------

TEST_F(FrameStepTest, EachSlotInvalidatesItsPreviousAndNewPointsWithoutErasing) {
  Settings("3 2", "30", "5");
  TestLeafWindow& w = BuildOnScreen();
  // Forty differing draws feed the re-entry of all five leaves in the first frame, so their
  // positions and depths differ.
  for (std::int32_t draw = 0; draw < 8 * 5; ++draw) Random.Queue({draw * 7919});
  fw::headless::SetTickCount(1000);
  for (int frame = 0; frame < 3; ++frame) {
    // A copy, because the frame overwrites the points in place. Before the first frame they are
    // all (0, 0), so the first boxes reach to the window's corner.
    const auto previous = w.LeafPoints;
    fw::headless::ClearLogs();
    w.AdvanceFrame();
    fw::headless::AdvanceTicks(51);
    const auto invalidations = fw::headless::Invalidations();
    ASSERT_EQ(invalidations.size(), 5u);
    for (int j = 0; j < 5; ++j) {
      SCOPED_TRACE(::testing::Message() << "frame " << frame << " slot " << j);
      PointBox box = PointBox::At(previous[j][0]);
      // Old and new points are matched by slot, not by leaf: sorting may put another leaf into the
      // slot, but the points stay with the slot.
      for (int k = 0; k < 25; ++k) {
        box.Extend(previous[j][k]);
        box.Extend(w.LeafPoints[j][k]);
      }
      EXPECT_EQ(invalidations[j].Window, w.GetHandle());
      EXPECT_FALSE(invalidations[j].WholeClient);
      EXPECT_FALSE(invalidations[j].Erase);
      EXPECT_EQ(invalidations[j].Rect, box.WithMargin());
    }
  }
}

}  // namespace
