#include "leaves/leaf_geometry.h"

#include <algorithm>

namespace {
constexpr double SpinWrapThreshold = 6.3;
}

double TurnSpin(double angle, double step) {
  double turned = angle + step;
  if (turned > SpinWrapThreshold) turned -= TwoPi;
  return turned;
}

fw::TPoint ProjectToScreen(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t width,
                           std::int32_t height) {
  const std::int32_t distance = z + EyeDistance;
  return {x * EyeDistance / distance + width / 2, y * EyeDistance / distance + height / 2};
}

void PointBox::Extend(fw::TPoint point) {
  Left = std::min(Left, point.x);
  Top = std::min(Top, point.y);
  Right = std::max(Right, point.x);
  Bottom = std::max(Bottom, point.y);
}

fw::TRect PointBox::WithMargin() const { return {Left - 1, Top - 1, Right + 1, Bottom + 1}; }
