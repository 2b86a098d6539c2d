// The leaf window as built: settings, spin steps, outline, colours, and
// what it owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <ostream>
#include <set>

#include "leaves/leaf_geometry.h"
#include "leaves/leaf_outline.h"
#include "tests/leaves/leaf_test_window.h"

namespace {

using LeafModelTest = LeafTest;

// The steps are compared exactly, so the width of π matters: 3 * 3.1415927410125732 / 180 gives
// 0.052359879017, while double-precision π would give 0.052359877560 and fail.
TEST_F(LeafModelTest, SpinStepsAreTheRotationsInRadiansWithSinglePrecisionPi) {
  Settings("3 2", nullptr, nullptr);
  const TestLeafWindow& w = Build();
  EXPECT_EQ(w.RotationA, 3);
  EXPECT_EQ(w.RotationB, 2);
  EXPECT_EQ(w.SpinStepA, 0.05235987901687622);
  EXPECT_EQ(w.SpinStepB, 0.034906586011250816);
}

// The sign survives the conversion to radians, so -4 turns a leaf the other way and 0 stops that
// spin; neither is replaced by a default or clamped.
TEST_F(LeafModelTest, NegativeAndZeroRotationsAreTakenAsTheyAre) {
  Settings("-4 0", nullptr, nullptr);
  const TestLeafWindow& w = Build();
  EXPECT_LT(w.SpinStepA, 0);
  EXPECT_DOUBLE_EQ(w.SpinStepA, -4 * 3.1415927410125732 / 180);
  EXPECT_EQ(w.SpinStepB, 0);
}

TEST_F(LeafModelTest, ConstructorSetsTheProcessCutOffAndTheLeafCount) {
  ZeroCpuAfterSeconds = 99;  // left from before: the constructor starts over
  Settings(nullptr, "45", "80", "x");
  const TestLeafWindow& w = Build();
  // The text "x" holds no number, so the conversion leaves the zero that the constructor put in
  // place of 99.
  EXPECT_EQ(ZeroCpuAfterSeconds, 0);
  // The stored 80 is capped at 50, the number of leaf slots.
  EXPECT_EQ(w.LeafCount, 50);
  EXPECT_EQ(w.TargetSpeed, 45);
  EXPECT_EQ(w.Speed, 0);
  EXPECT_EQ(w.LastRampTick, 0u);
  StoreSetting(NbSec0CpuSetting, "7");
  // This replaces the window that w refers to, so w must not be used from here on; only the
  // process-wide cut-off is read.
  Build();
  EXPECT_EQ(ZeroCpuAfterSeconds, 7);
}

TEST_F(LeafModelTest, EveryLeafStartsAtTheCentreFacingTheViewer) {
  Settings(nullptr, nullptr, "5");
  const TestLeafWindow& w = Build();
  ASSERT_EQ(w.LeafCount, 5);
  for (int i = 0; i < w.LeafCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.LeafSpinA[i], 0);
    EXPECT_EQ(w.LeafSpinB[i], 1.5707963705062866);  // single-precision π / 2
    EXPECT_EQ(w.LeafX[i], 0);
    EXPECT_EQ(w.LeafY[i], 0);
    EXPECT_EQ(w.LeafDepth[i], -100);
  }
  // Every slot's row is checked, not just the five leaves in use: construction leaves the points
  // at zero.
  for (const auto& row : w.LeafPoints) {
    for (const fw::TPoint& p : row) ASSERT_EQ(p, (fw::TPoint{0, 0}));
  }
  // Build only constructs the object. The bitmap and its size come with the size message once the
  // window is created, so none exists yet.
  EXPECT_EQ(w.BackBitmap, nullptr);
  EXPECT_EQ(w.BackWidth, 0);
  EXPECT_EQ(w.BackHeight, 0);
}

struct PolarCase {
  int Entry;
  double Angle;
  double Radius;
};

void PrintTo(const PolarCase& c, std::ostream* os) { *os << "entry " << c.Entry; }

// Entries 0 and 20, like 4 and 16, are mirror images across the vertical axis: equal radii, and
// angles that add up to π (0.165149 + 2.976444). Entry 20 shows that angles left of the axis run
// on past π instead of turning negative.
class ToPolarTest : public LeafTest, public ::testing::WithParamInterface<PolarCase> {};

TEST_P(ToPolarTest, OutlineEntry) {
  const TestLeafWindow& w = Build();
  const PolarCase& c = GetParam();
  ASSERT_EQ(w.OutlineCount, 25);
  EXPECT_NEAR(w.Outline[c.Entry].Angle, c.Angle, 1e-6);
  EXPECT_NEAR(w.Outline[c.Entry].Radius, c.Radius, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Entries, ToPolarTest,
                         ::testing::Values(PolarCase{0, -0.799482, 100.4191}, PolarCase{10, 1.5707963267948966, 140},
                                           PolarCase{20, 3.941074, 100.4191}, PolarCase{23, 4.679434, 91.0494},
                                           PolarCase{4, 0.165149, 152.0691}, PolarCase{16, 2.976444, 152.0691}));

// With x = 0 a quotient y / x is undefined, so the angle must come from y / radius: 140 / 140
// gives π/2 and -91 / 91 gives -π/2, not 3π/2.
TEST_F(LeafModelTest, ToPolarOfAPointOnTheVerticalAxisIsTheArcSine) {
  EXPECT_EQ(TestLeafWindow::ToPolar(0, 140).Angle, std::asin(1.0));
  EXPECT_EQ(TestLeafWindow::ToPolar(0, 140).Radius, 140);
  EXPECT_EQ(TestLeafWindow::ToPolar(0, -91).Angle, std::asin(-1.0));
}

TEST_F(LeafModelTest, OutlinePointsComeBackFromPolarForm) {
  const TestLeafWindow& w = Build();
  double largest = 0;
  for (std::size_t k = 0; k < LeafOutline.size(); ++k) {
    SCOPED_TRACE(k);
    const PolarPoint p = w.Outline[k];
    EXPECT_NEAR(p.Radius * std::cos(p.Angle), LeafOutline[k].x, 1e-4);
    EXPECT_NEAR(p.Radius * std::sin(p.Angle), LeafOutline[k].y, 1e-4);
    // The range is half open, so each direction has just one angle: straight down is -π/2, never
    // 3π/2.
    EXPECT_GE(p.Angle, -HalfPi);
    EXPECT_LT(p.Angle, 3 * HalfPi);
    largest = std::max(largest, p.Radius);
  }
  EXPECT_NEAR(largest, 152.0691, 1e-4);
}

TEST_F(LeafModelTest, SlotZeroIsPureRedAndTheOthersTakeBlueGreenRedDraws) {
  Random.Queue({10, 20, 30, 256 + 1, 512 + 2, 3});
  const TestLeafWindow& w = Build();
  EXPECT_EQ(w.LeafColors[0]->GetValue(), 0x000000FFu);
  EXPECT_EQ(w.LeafColors[1]->GetValue(), 0x000A141Eu);  // blue 10, green 20, red 30
  EXPECT_EQ(w.LeafColors[2]->GetValue(), 0x00010203u);  // each draw mod 256
  // Slot 0 takes no draw and the other 49 take three each, 147 in all, whatever the leaf count; a
  // further draw in the constructor would shift every scripted sequence.
  EXPECT_EQ(Random.DrawsTaken, 49 * 3);
}

// The clock may tick during Build, so the seed is bracketed by two readings rather than compared
// with one.
TEST_F(LeafModelTest, GeneratorIsSeededOnceFromTheCalendarTime) {
  const auto before = static_cast<std::uint32_t>(std::time(nullptr));
  Build();
  const auto after = static_cast<std::uint32_t>(std::time(nullptr));
  ASSERT_EQ(Random.Seeds.size(), 1u);
  EXPECT_GE(Random.Seeds[0], before);
  EXPECT_LE(Random.Seeds[0], after);
}

// Whatever the leaf count, all fifty slots get a colour object of their own.
class ColourObjectsTest : public LeafTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ColourObjectsTest, FiftyExistWhateverTheLeafCount) {
  Settings(nullptr, nullptr, GetParam());
  const TestLeafWindow& w = Build();
  // A set of addresses drops repeats, so two slots sharing one colour object would leave fewer
  // than fifty.
  std::set<const fw::TColor*> objects;
  for (const auto& color : w.LeafColors) {
    ASSERT_NE(color, nullptr);
    objects.insert(color.get());
  }
  EXPECT_EQ(objects.size(), 50u);
}

INSTANTIATE_TEST_SUITE_P(LeafCounts, ColourObjectsTest, ::testing::Values("1", "5", "50"));

}  // namespace
