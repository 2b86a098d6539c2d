// The projection of leaves away from the centre, turned in their plane and
// tilted, on a 1024 x 768 window. The screen points were worked out from
// the formulas alone, outside the program: the outline point in polar form
// (π − arcsin for points left of the centre, with π in single precision),
// turned by the spin, tilted, placed, truncated to whole units and
// projected from 400 units in front of the screen. The first two leaves
// stand at multiples of 45°, where some of their points land within a
// millionth of a whole unit: with π in double precision points 15, 18 and
// 23 there would come out one pixel off.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

#include "tests/leaves/leaf_test_window.h"

namespace {

struct ExpectedPoint {
  int Outline;  // outline entry k
  fw::TPoint Screen;
};

struct PlacedLeaf {
  const char* Name;
  std::int32_t X, Y, Depth;
  double SpinA, SpinB;  // whole degrees times single-precision π / 180
  std::array<ExpectedPoint, 5> Points;
};
void PrintTo(const PlacedLeaf& c, std::ostream* os) { *os << c.Name; }

const PlacedLeaf PlacedLeaves[] = {
    {"UpperLeftFar45And315", -514, -160, 1971, 0.7853981852531433, 5.497787296772003,
     {{{0, {443, 358}}, {4, {443, 344}}, {10, {412, 347}}, {15, {410, 363}}, {22, {436, 365}}}}},
    {"UpperRightNear135And315", 416, -240, 183, 2.35619455575943, 5.497787296772003,
     {{{2, {721, 189}}, {8, {730, 233}}, {12, {809, 257}}, {18, {915, 240}}, {23, {819, 203}}}}},
    {"LowerRight37And100", 250, 120, 600, 0.64577184120814, 1.7453293005625408,
     {{{0, {651, 425}}, {5, {635, 463}}, {10, {579, 477}}, {16, {557, 403}}, {21, {628, 409}}}}},
    // Nearer than the screen plane: points left of the window.
    {"LowerLeftNearest200And20", -300, 200, -80, 3.4906586011250815, 0.3490658601125081,
     {{{1, {99, 623}}, {6, {-94, 667}}, {11, {122, 660}}, {17, {282, 620}}, {24, {179, 615}}}}},
};

class PlacedLeafProjectionTest : public LeafTest, public ::testing::WithParamInterface<PlacedLeaf> {};

TEST_P(PlacedLeafProjectionTest, GivesTheWorkedOutScreenPoints) {
  // No speed and no spin steps: the frame step only projects.
  Settings("0 0", "0", "2");
  TestLeafWindow& w = BuildOnScreen();
  const PlacedLeaf& c = GetParam();
  // Slot 1, so that the step's slot index matters too; slot 0 stays at the centre.
  w.LeafX[1] = c.X;
  w.LeafY[1] = c.Y;
  w.LeafDepth[1] = c.Depth;
  w.LeafSpinA[1] = c.SpinA;
  w.LeafSpinB[1] = c.SpinB;
  w.AdvanceFrame();
  for (const ExpectedPoint& p : c.Points) EXPECT_EQ(w.LeafPoints[1][p.Outline], p.Screen) << "outline point " << p.Outline;
  EXPECT_EQ(w.LeafPoints[0][10], (fw::TPoint{512, 569})) << "the leaf at the centre";
}

INSTANTIATE_TEST_SUITE_P(Leaves, PlacedLeafProjectionTest, ::testing::ValuesIn(PlacedLeaves),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
