#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/system.h"
#include "leaves/anim_window.h"
#include "leaves/leaf_geometry.h"
#include "leaves/random_source.h"

namespace {

constexpr std::int32_t SpeedStep = 2;
constexpr std::uint32_t LeastRampInterval = 50;  // ms; a step needs more than this
constexpr std::int32_t NearLimit = -100;         // a leaf nearer than this re-enters

}  // namespace

void animWindow::AdvanceFrame() {
  if (Speed < TargetSpeed && fw::TickCount() - LastRampTick > LeastRampInterval) {
    // Widened: near the top of the range Speed + 2 would not fit.
    Speed = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{Speed} + SpeedStep, TargetSpeed));
    LastRampTick = fw::TickCount();
  }

  bool reentered = false;
  for (int i = 0; i < LeafCount; ++i) MoveLeaf(i, reentered);
  if (reentered) SortLeavesByDepth();
  for (int j = 0; j < LeafCount; ++j) ProjectLeaf(j);
}

void animWindow::MoveLeaf(int slot, bool& reentered) {
  // Widened, so that a huge speed cannot overflow: any depth below the near
  // limit re-enters, and what remains lies between the limit and the start
  // depth of a re-entry.
  const std::int64_t depth = std::int64_t{LeafDepth[slot]} - Speed;
  if (depth < NearLimit) {
    reentered = true;
    ReenterLeaf(slot);
  } else {
    LeafDepth[slot] = static_cast<std::int32_t>(depth);
  }
  LeafSpinA[slot] = TurnSpin(LeafSpinA[slot], SpinStepA);
  LeafSpinB[slot] = TurnSpin(LeafSpinB[slot], SpinStepB);
}

void animWindow::ReenterLeaf(int slot) {
  LeafColors[slot] = RandomLeafColor();
  LeafX[slot] = DrawBelow(1200) - 600;
  LeafY[slot] = DrawBelow(800) - 400;
  LeafDepth[slot] = DrawBelow(3000) + 2000;
  LeafSpinA[slot] = DegreesToRadians(DrawBelow(360));
  LeafSpinB[slot] = DegreesToRadians(DrawBelow(360));
}

void animWindow::SortLeavesByDepth() {
  for (int i = 0; i < LeafCount - 1; ++i) {
    int best = i;
    for (int m = i + 1; m < LeafCount; ++m) {
      if (LeafDepth[best] < LeafDepth[m]) best = m;
    }
    if (best != i) {
      std::swap(LeafDepth[i], LeafDepth[best]);
      std::swap(LeafX[i], LeafX[best]);
      std::swap(LeafY[i], LeafY[best]);
      std::swap(LeafSpinA[i], LeafSpinA[best]);
      std::swap(LeafSpinB[i], LeafSpinB[best]);
      std::swap(LeafColors[i], LeafColors[best]);
    }
  }
}

void animWindow::ProjectLeaf(int slot) {
  fw::TPoint* points = LeafPoints[slot].data();
  PointBox box = PointBox::At(points[0]);
  for (int k = 1; k < OutlineCount; ++k) box.Extend(points[k]);

  const double spin = LeafSpinA[slot];
  const double tiltCos = std::cos(LeafSpinB[slot]);
  const double tiltSin = std::sin(LeafSpinB[slot]);
  const std::int32_t leafX = LeafX[slot];
  const std::int32_t leafY = LeafY[slot];
  const std::int32_t leafDepth = LeafDepth[slot];
  for (int k = 0; k < OutlineCount; ++k) {
    const double phi = spin + Outline[k].Angle;
    const double r = Outline[k].Radius;
    const double inPlane = r * std::sin(phi);
    // Depths in use are at least the near limit and radii at most about
    // 152, so z + EyeDistance stays at 148 or more.
    const auto x = static_cast<std::int32_t>(leafX + r * std::cos(phi));
    const auto z = static_cast<std::int32_t>(leafDepth + inPlane * tiltCos);
    const auto y = static_cast<std::int32_t>(leafY + inPlane * tiltSin);
    points[k] = ProjectToScreen(x, y, z, Attr.W, Attr.H);
    box.Extend(points[k]);
  }

  const fw::TRect changed = box.WithMargin();
  fw::InvalidateWindowRect(GetHandle(), &changed, false);
}
