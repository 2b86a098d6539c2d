// The spin wrap at its boundary, where the last bit of a double decides.
// Each sum is rounded to a double before it is compared with 6.3 and
// before 2π is taken off, so every build (the 32-bit one included) stores
// the same angles. The values are worked out by hand in exact binary
// arithmetic: the step is 2° in radians, 0x1.1df46aaaaaaabp-5; 6.3 is
// 0x1.9333333333333p+2 and 2π is 0x1.921fb6p+2.
#include <gtest/gtest.h>

#include <ostream>

#include "leaves/leaf_geometry.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

constexpr double TwoDegrees = 0x1.1df46aaaaaaabp-5;  // 0.034906586011250816

struct BoundaryCase {
  const char* Name;
  double Angle;
  double Expected;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.Name; }

const BoundaryCase BoundaryCases[] = {
    // The exact sum is a little above 6.3 but rounds to 6.3 itself: no wrap.
    // Compared before rounding (in 80-bit registers) it would wrap.
    {"SumRoundsToExactlySixPointThree", 0x1.90f74a5dddddep+2, 0x1.9333333333333p+2},
    // One unit in the last place more: the sum is the double after 6.3 and
    // wraps. 0x1.9333333333334p+2 - 0x1.921fb6p+2 is exact in a double;
    // reduced before rounding the sum, the result would be
    // 0x1.137d333333456p-6.
    {"SumOneStepAboveSixPointThree", 0x1.90f74a5dddddfp+2, 0x1.137d333333400p-6},
    // One unit less: the sum is the double below 6.3, no wrap.
    {"SumOneStepBelowSixPointThree", 0x1.90f74a5ddddddp+2, 0x1.9333333333332p+2},
};

class SpinBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(SpinBoundaryTest, TurnSpinRoundsTheSumBeforeItIsCompared) {
  EXPECT_EQ(TurnSpin(GetParam().Angle, TwoDegrees), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Sums, SpinBoundaryTest, ::testing::ValuesIn(BoundaryCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The same through the frame step: "Rotations" of 0 and 2 give the tilt
// step of 2°, and the stored angle is the one above.
class FrameSpinBoundaryTest : public LeafTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(FrameSpinBoundaryTest, TheStoredTiltIsTheRoundedOne) {
  Settings("0 2", "0", "1");
  TestLeafWindow& w = BuildOnScreen();
  ASSERT_EQ(w.SpinStepB, TwoDegrees);
  w.LeafSpinB[0] = GetParam().Angle;
  w.AdvanceFrame();
  EXPECT_EQ(w.LeafSpinB[0], GetParam().Expected);
  EXPECT_EQ(w.LeafSpinA[0], 0);
}

INSTANTIATE_TEST_SUITE_P(Sums, FrameSpinBoundaryTest, ::testing::ValuesIn(BoundaryCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
