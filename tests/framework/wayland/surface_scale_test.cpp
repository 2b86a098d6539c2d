// A surface's device pixels from its logical size and scale.
#include "framework/wayland/surface_scale.h"

#include <gtest/gtest.h>

namespace {

using fw::TPoint;
using fw::TSize;
using namespace fw::wayland;

struct DeviceCase {
  const char* What;
  TSize Logical;
  std::uint32_t Scale;  // in 120ths
  TSize Device;
};

// Each side is logical * scale / 120, rounded on its own: at 150, 1639 gives 2048.75 and so 2049,
// while 1229 gives 1536.25 and so 1536. A side of 0 counts as 1 before scaling, and a scale of 0
// as 120.
TEST(SurfaceScale, TheDeviceSizeIsTheLogicalOneTimesTheScaleRoundedHalfAwayFromZero) {
  const DeviceCase cases[] = {
      {"no scale", {1024, 768}, 120, {1024, 768}},
      {"a whole scale of 2 (sway, mutter)", {1024, 768}, WholeScale(2), {2048, 1536}},
      {"a whole scale of 3", {640, 480}, WholeScale(3), {1920, 1440}},
      {"1.5 of a 2048x1536 panel (KWin): 1365 * 1.5 = 2047.5 rounds up", {1365, 1024}, 180, {2048, 1536}},
      {"1.25", {1639, 1229}, 150, {2049, 1536}},
      {"1.75: 585.0 exactly, 438.375 down", {334, 250}, 210, {585, 438}},
      {"no configured size yet is one pixel, not none", {0, 0}, WholeScale(2), {2, 2}},
      {"a scale of 0 (none said) is none", {800, 600}, 0, {800, 600}},
  };
  for (const DeviceCase& c : cases) {
    EXPECT_EQ(DeviceSize(c.Logical, c.Scale), c.Device) << c.What;
  }
}

TEST(SurfaceScale, AWholeScaleIsAtLeastOne) {
  EXPECT_EQ(WholeScale(1), 120u);
  EXPECT_EQ(WholeScale(2), 240u);
  EXPECT_EQ(WholeScale(0), 120u) << "wl_output.scale before version 2 says nothing";
  EXPECT_EQ(WholeScale(-3), 120u);
}

TEST(SurfaceScale, ALogicalPointLiesOnTheDevicePixelUnderIt) {
  EXPECT_EQ(DevicePoint(10.0, 20.0, WholeScale(2)), (TPoint{20, 40}));
  // Points are cut down where sizes are rounded: 20.75 * 2 = 41.5 lies on pixel 41, and below, 3.0
  // * 1.5 = 4.5 lies on pixel 4.
  EXPECT_EQ(DevicePoint(10.5, 20.75, WholeScale(2)), (TPoint{21, 41})) << "the pointer's fractional places count";
  EXPECT_EQ(DevicePoint(3.0, 1.0, 180), (TPoint{4, 1}));
  EXPECT_EQ(DevicePoint(-0.5, -1.0, WholeScale(2)), (TPoint{-1, -2})) << "left of the origin, on another output";
}

struct CoveringCase {
  const char* What;
  TSize Logical;
  TSize Mode;
  // The whole scale announced, in 120ths like the expected Scale after it; it is also the answer
  // when the sizes settle nothing.
  std::uint32_t Whole;
  std::uint32_t Scale;
};

// The scale is mode over logical size, in 120ths: 2048 / 1365 * 120 = 180.04, so 180. The mode is
// turned first when the logical size is upright and the mode is not: 1024x1365 is held against
// 1536x2048, 1.5 on both sides. If the sides disagree, as 1024 / 1000 and 768 / 768 do, or either
// size is unknown, the whole scale stands.
TEST(SurfaceScale, AFractionTheCompositorDoesNotTellIsReadFromTheMode) {
  const CoveringCase cases[] = {
      {"sway at 2", {1024, 768}, {2048, 1536}, 240, 240},
      {"sway at 1.5 says 2: 2048 over 1365", {1365, 1024}, {2048, 1536}, 240, 180},
      {"sway at 1.25 says 2", {1638, 1229}, {2048, 1536}, 240, 150},
      {"GNOME's physical layout: the configure is logical, the mode device", {1024, 768}, {2048, 1536}, 240, 240},
      {"a rotated output", {512, 683}, {1024, 1366}, 240, 240},
      {"a rotated output at 1.5", {1024, 1365}, {2048, 1536}, 240, 180},
      {"no mode known", {1024, 768}, {0, 0}, 240, 240},
      {"no configure yet", {0, 0}, {2048, 1536}, 240, 240},
      {"a surface over part of the output", {1000, 768}, {1024, 768}, 120, 120},
  };
  for (const CoveringCase& c : cases) {
    EXPECT_EQ(CoveringScale(c.Logical, c.Mode, c.Whole), c.Scale) << c.What;
  }
}

// The place only decides which way the mode is turned, so 1024x768 and 2048x1536 give the same
// estimate. Its own size is used only when the mode is unknown.
TEST(SurfaceScale, TheEstimateBeforeAConfigureIsTheModeTurnedAsThePlace) {
  EXPECT_EQ(EstimatedDeviceSize({1024, 768}, {2048, 1536}), (TSize{2048, 1536})) << "sway at scale 2";
  EXPECT_EQ(EstimatedDeviceSize({2048, 1536}, {2048, 1536}), (TSize{2048, 1536}))
      << "GNOME's physical layout gives the device size as the logical one";
  EXPECT_EQ(EstimatedDeviceSize({768, 1024}, {2048, 1536}), (TSize{1536, 2048})) << "a rotated output";
  EXPECT_EQ(EstimatedDeviceSize({1024, 768}, {0, 0}), (TSize{1024, 768})) << "no mode known";
}

}  // namespace
