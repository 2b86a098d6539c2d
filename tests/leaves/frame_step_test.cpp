// One frame of the leaf animation: motion and re-entry, spin, depth order
// and projection. The speed ramp's timing and the invalidated rectangles
// are in frame_clock_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "leaves/leaf_geometry.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

// Puts leaves into a chosen state, runs a frame and compares the outcome with values worked out by
// hand. In a frame a leaf comes nearer by Speed, re-enters with fresh draws if it falls below
// -100, and is turned by the spin steps; the leaves are then sorted farthest first and projected
// into LeafPoints. Setting Speed to the target keeps the ramp out of a test, and the rotations "0
// 0" keep the spin still. Draws are queued after BuildOnScreen when they are meant for a frame,
// since the constructor draws too.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
using FrameStepTest = LeafTest;

// --- Motion and re-entry -------------------------------------------------------

struct NearLimitCase {
  // The depth the leaf has after the frame's move, before any re-entry.
  std::int32_t Depth;
  bool Reenters;
};
void PrintTo(const NearLimitCase& c, std::ostream* os) { *os << "depth " << c.Depth; }

class NearLimitTest : public LeafTest, public ::testing::WithParamInterface<NearLimitCase> {};

TEST_P(NearLimitTest, ALeafBelowMinusOneHundredReenters) {
  Settings("0 0", "10", "1");
  TestLeafWindow& w = BuildOnScreen();
  w.Speed = 10;
  // The frame takes 10 off again: a start of -90 lands on -100 and stays, -91 lands on -101 and
  // re-enters.
  w.LeafDepth[0] = GetParam().Depth + 10;
  const int drawsBefore = Random.DrawsTaken;
  w.AdvanceFrame();
  if (GetParam().Reenters) {
    EXPECT_EQ(Random.DrawsTaken - drawsBefore, 8);
    EXPECT_GE(w.LeafDepth[0], 2000);
  } else {
    EXPECT_EQ(Random.DrawsTaken, drawsBefore);
    EXPECT_EQ(w.LeafDepth[0], GetParam().Depth);
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, NearLimitTest,
                         ::testing::Values(NearLimitCase{-100, false}, NearLimitCase{-101, true},
                                           NearLimitCase{4990, false}, NearLimitCase{-5000, true}));

TEST_F(FrameStepTest, AReenteringLeafTakesEightDrawsInOrderAndIsTurnedAsWell) {
  Settings("3 2", "10", "1");
  TestLeafWindow& w = BuildOnScreen();
  w.Speed = 10;
  // One move of 10 gives -105, below the limit, so this frame makes the leaf re-enter.
  w.LeafDepth[0] = -95;
  // Each draw is larger than its range to show the modulo: 257 mod 256 is 1, 6700 mod 1200 is 700,
  // 1610 mod 800 is 10, 21005 mod 3000 is 5 and 810 mod 360 is 90.
  Random.Queue({256 + 1, 2, 3,            // blue, green, red
                5 * 1200 + 700,           // x: 700 - 600
                2 * 800 + 10,             // y: 10 - 400
                7 * 3000 + 5,             // depth: 5 + 2000
                2 * 360 + 90, 45});       // the two angles, whole degrees
  w.AdvanceFrame();
  EXPECT_EQ(Random.Unused(), 0u);
  EXPECT_EQ(w.LeafColors[0]->GetValue(), fw::Rgb(3, 2, 1));
  EXPECT_EQ(w.LeafX[0], 100);
  EXPECT_EQ(w.LeafY[0], -390);
  // The new depth is not reduced by Speed in the same frame, whereas the new angles below do get
  // their spin step.
  EXPECT_EQ(w.LeafDepth[0], 2005);
  EXPECT_EQ(w.LeafSpinA[0], 90 * Pi / 180 + w.SpinStepA);
  EXPECT_EQ(w.LeafSpinB[0], 45 * Pi / 180 + w.SpinStepB);
}

TEST_F(FrameStepTest, LeavesReenterInSlotOrderAndAreSortedFarthestFirst) {
  Settings("0 0", "10", "2");
  TestLeafWindow& w = BuildOnScreen();
  w.Speed = 10;
  w.LeafDepth[0] = -95;
  w.LeafDepth[1] = -95;
  // Slot 0 draws first and gets 500 + 2000 = 2500, slot 1 gets 4500. The sort then swaps them, and
  // position and colour must travel with the depth.
  Random.Queue({0, 0, 11, 611, 0, 500, 0, 0,    // slot 0: x 11, depth 2500
                0, 0, 22, 622, 0, 2500, 0, 0});  // slot 1: x 22, depth 4500
  w.AdvanceFrame();
  EXPECT_EQ(w.LeafDepth[0], 4500);
  EXPECT_EQ(w.LeafX[0], 22);
  EXPECT_EQ(w.LeafColors[0]->GetValue(), fw::Rgb(22, 0, 0));
  EXPECT_EQ(w.LeafDepth[1], 2500);
  EXPECT_EQ(w.LeafX[1], 11);
  EXPECT_EQ(w.LeafColors[1]->GetValue(), fw::Rgb(11, 0, 0));
}

// A speed that carries every leaf past the viewer in one frame, for many
// frames: every leaf re-enters each time and the picture stays sound.
TEST_F(FrameStepTest, AHugeSpeedMakesEveryLeafReenterEveryFrame) {
  Settings("2147483647 -2147483648", "2147483647", "50");
  TestLeafWindow& w = BuildOnScreen();
  // From the starting depth of -100 the first move would end at -2147483747, below the int32
  // range, and still has to count as past the viewer.
  w.Speed = Int32Max;
  for (int frame = 0; frame < 200; ++frame) {
    const int drawsBefore = Random.DrawsTaken;
    w.AdvanceFrame();
    ASSERT_EQ(Random.DrawsTaken - drawsBefore, 8 * 50);
    for (int i = 0; i < 50; ++i) {
      ASSERT_GE(w.LeafDepth[i], 2000);
      // The depth draw is taken modulo 3000 and 2000 is added, so 4999 is the farthest re-entry.
      ASSERT_LE(w.LeafDepth[i], 4999);
      for (int k = 0; k < w.OutlineCount; ++k) {
        // At depth 2000 or more, a centre within 600 units and a radius of about 152 stay within
        // some 134 pixels of the middle; 2000 is a generous bound that catches wild values.
        ASSERT_LT(std::abs(w.LeafPoints[i][k].x - 512), 2000);
        ASSERT_LT(std::abs(w.LeafPoints[i][k].y - 384), 2000);
      }
    }
  }
}

// --- Spin ----------------------------------------------------------------------

struct SpinCase {
  double Start;
  double Expected;
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << "from " << c.Start; }

class SpinWrapTest : public LeafTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinWrapTest, AboveSixPointThreeWrapsByTwoPiOnce) {
  // Zero rotations add nothing to the angles, and the zero target keeps the leaf from re-entering
  // and drawing new ones.
  Settings("0 0", "0", "1");
  TestLeafWindow& w = BuildOnScreen();
  w.LeafSpinA[0] = GetParam().Start;
  w.LeafSpinB[0] = GetParam().Start;
  w.AdvanceFrame();
  EXPECT_EQ(w.LeafSpinA[0], GetParam().Expected);
  EXPECT_EQ(w.LeafSpinB[0], GetParam().Expected);
}

// 6.3 itself is not above the limit. 20 loses one turn and stays at about 13.72, and -10 is left
// alone, as there is no wrap on the negative side.
INSTANTIATE_TEST_SUITE_P(Angles, SpinWrapTest,
                         ::testing::Values(SpinCase{6.3, 6.3}, SpinCase{6.31, 6.31 - 6.2831854820251465},
                                           SpinCase{-10, -10}, SpinCase{20, 20 - 6.2831854820251465}));

TEST(TurnSpinTest, WrapsNearSixPointThreeOnly) {
  EXPECT_NEAR(TurnSpin(6.31, 0), 0.0268, 1e-4);
  // The step is added before the comparison: 6.25 + 0.05 only reaches 6.3 and stays, though it is
  // already more than a full turn, while 6.31 wraps.
  EXPECT_EQ(TurnSpin(6.25, 0.05), 6.25 + 0.05);
  EXPECT_EQ(TurnSpin(6.25, 0.06), 6.25 + 0.06 - TwoPi);
  EXPECT_EQ(TwoPi, 6.2831854820251465);
}

// --- Projection ------------------------------------------------------------------

struct ProjectionCase {
  std::int32_t X, Y, Z, Width, Height;
  fw::TPoint Expected;
};
void PrintTo(const ProjectionCase& c, std::ostream* os) {
  *os << "(" << c.X << ", " << c.Y << ", " << c.Z << ") on " << c.Width << "x" << c.Height;
}

class ProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

// A coordinate is scaled by 400 / (400 + Z) and added to half the window size, with both divisions
// in whole numbers. For Y = -200 and Z = 200 that is -80000 / 600 = -133, so 384 - 133 = 251;
// rounding down would give 250. Half of 1023 is 511.
TEST_P(ProjectionTest, DividesTowardZeroAroundTheCentre) {
  const ProjectionCase& c = GetParam();
  EXPECT_EQ(ProjectToScreen(c.X, c.Y, c.Z, c.Width, c.Height), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ProjectionTest,
    ::testing::Values(ProjectionCase{300, -200, 200, 1024, 768, {712, 251}},  // -80000 / 600 is -133
                      ProjectionCase{-300, 200, 200, 1024, 768, {312, 517}},
                      ProjectionCase{0, 0, 0, 1023, 768, {511, 384}},
                      ProjectionCase{0, 0, 5000, 1023, 767, {511, 383}},
                      ProjectionCase{10, -10, -252, 1024, 768, {539, 357}}));

TEST_F(FrameStepTest, LeavesAtTheStartFaceTheViewerAtFourThirdsOfTheirSize) {
  Settings("0 0", "0", "1");
  TestLeafWindow& w = BuildOnScreen();
  w.AdvanceFrame();
  // In exact arithmetic X is the outline point's own x, a whole number,
  // where the truncation may fall either way by one unit: the screen x is
  // that of X = x or of one unit nearer the centre, as the library's
  // cosine rounds.
  struct ScreenPoint {
    // For outline point 4, (150, 25), at depth -100: 150 * 400 / 300 is 200, so 712, while 149
    // gives 198, so 710.
    int FromX, FromOneNearer, Y;
  };
  const ScreenPoint expected[25] = {
      {605, 603, 290}, {578, 577, 313}, {691, 690, 326}, {644, 643, 366}, {712, 710, 416}, {632, 630, 420},
      {632, 630, 460}, {552, 550, 409}, {578, 577, 529}, {545, 544, 496}, {512, 512, 569}, {479, 480, 496},
      {446, 447, 529}, {472, 474, 409}, {392, 394, 460}, {392, 394, 420}, {312, 314, 416}, {380, 381, 365},
      {333, 334, 325}, {446, 447, 311}, {419, 421, 289}, {515, 514, 290}, {515, 514, 265}, {509, 510, 264},
      {509, 510, 289}};
  for (int k = 0; k < 25; ++k) {
    const fw::TPoint p = w.LeafPoints[0][k];
    EXPECT_TRUE(p.x == expected[k].FromX || p.x == expected[k].FromOneNearer) << k << ": x " << p.x;
    EXPECT_EQ(p.y, expected[k].Y) << k;
  }
}

TEST_F(FrameStepTest, TheCentreIsHalfTheWindowSizeTheFrameworkRecorded) {
  Settings("0 0", "0", "1");
  TestLeafWindow& w = BuildOnScreen(1023, 768);
  EXPECT_EQ(w.Attr.W, 1023);
  w.AdvanceFrame();
  // The height is cut from just under 140 to 139: 139 * 400 / 300 is 185, and 384 + 185 = 569.
  EXPECT_EQ(w.LeafPoints[0][10], (fw::TPoint{511, 569}));  // outline point (0, 140)
}

TEST_F(FrameStepTest, ALeafEdgeOnLiesOnTheHorizon) {
  Settings("0 0", "0", "1");
  TestLeafWindow& w = BuildOnScreen();
  // The constructor leaves this angle at a quarter turn, facing the viewer; 0 lays the leaf flat,
  // so an outline point's y now shifts its depth instead of its height.
  w.LeafSpinB[0] = 0;
  w.AdvanceFrame();
  for (int k = 0; k < 25; ++k) EXPECT_EQ(w.LeafPoints[0][k].y, 384) << k;
  EXPECT_EQ(w.LeafPoints[0][2].x, 723);  // (135, -45): 135 * 400 / (400 - 100 - 45) + 512
}

// --- Changed rectangles ------------------------------------------------------------

TEST(PointBoxTest, CoversThePreviousAndTheNewPointsWithAMarginOfOne) {
  PointBox box = PointBox::At({100, 50});
  for (const fw::TPoint p : {fw::TPoint{200, 90}, fw::TPoint{150, 70}, fw::TPoint{110, 40}, fw::TPoint{210, 80}}) {
    box.Extend(p);
  }
  // The sides come from different points: left 100, top 40, right 210, bottom 90. As right and
  // bottom are exclusive, 211 and 91 just take in the pixels at 210 and 90.
  EXPECT_EQ(box.WithMargin(), (fw::TRect{99, 39, 211, 91}));
}

// --- Depth sort ----------------------------------------------------------------------

TEST_F(FrameStepTest, SortIsASelectionSortThatMayReorderEqualDepths) {
  Settings(nullptr, nullptr, "3");
  TestLeafWindow& w = Build();
  // The leaf count is 3, so the 9999 in slot 3 lies outside the sort and must stay put although it
  // is the farthest.
  const std::array<std::int32_t, 4> depths{3000, 3000, 4000, 9999};
  for (int i = 0; i < 4; ++i) {
    w.LeafDepth[i] = depths[i];
    // Each property is derived from the slot number, so a leaf that arrived without one of them
    // would show.
    w.LeafX[i] = i;
    w.LeafY[i] = 10 * i;
    w.LeafSpinA[i] = i;
    w.LeafSpinB[i] = -i;
    w.SetLeafColor(i, static_cast<fw::ColorRef>(i));
    w.LeafPoints[i][0] = {i, i};
  }
  w.SortLeavesByDepth();
  // Slots 0 and 2 exchange; the leaf of slot 1 stays ahead of the one of slot 0.
  const std::array<int, 4> from{2, 1, 0, 3};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.LeafDepth[i], depths[from[i]]);
    EXPECT_EQ(w.LeafX[i], from[i]);
    EXPECT_EQ(w.LeafY[i], 10 * from[i]);
    EXPECT_EQ(w.LeafSpinA[i], from[i]);
    EXPECT_EQ(w.LeafSpinB[i], -from[i]);
    EXPECT_EQ(w.LeafColors[i]->GetValue(), static_cast<fw::ColorRef>(from[i]));
    EXPECT_EQ(w.LeafPoints[i][0], (fw::TPoint{i, i}));  // the points stay in their slots
  }
}

TEST_F(FrameStepTest, SortPutsTheFarthestLeafFirst) {
  Settings(nullptr, nullptr, "50");
  TestLeafWindow& w = Build();
  std::vector<std::int32_t> depths;
  for (int i = 0; i < 50; ++i) {
    // Gives 50 different depths from -100 to 2900 in mixed order: slot 1 gets 7919 % 3001 - 100 =
    // 1817, slot 2 gets 733.
    w.LeafDepth[i] = (i * 7919) % 3001 - 100;
    depths.push_back(w.LeafDepth[i]);
  }
  w.SortLeavesByDepth();
  std::sort(depths.begin(), depths.end(), std::greater<>());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(w.LeafDepth[i], depths[i]) << i;
}

}  // namespace
