/*
 * Plain arithmetic behind the frame step: wraps spin angles, projects world points to pixels and
 * grows the box to invalidate.
 */
#include "leaves/leaf_geometry.h"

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
  // Multiplying first keeps the scale: 600 * 400 / 2400 is 100, while 400 / 2400 alone would
  // truncate to 0.
  return {x * EyeDistance / distance + width / 2, y * EyeDistance / distance + height / 2};
}

void PointBox::Extend(fw::TPoint point) {
  if (point.x < Left) Left = point.x;
  if (point.y < Top) Top = point.y;
  if (point.x > Right) Right = point.x;
  if (point.y > Bottom) Bottom = point.y;
}

fw::TRect PointBox::WithMargin() const { return {Left - 1, Top - 1, Right + 1, Bottom + 1}; }
