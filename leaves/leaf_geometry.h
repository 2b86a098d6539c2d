// The numbers of the leaf animation: π, angles, and the perspective
// projection onto the screen.
#pragma once

#include <cstdint>

#include "framework/types.h"

// π in single precision, widened: 3.1415927410125732.
inline constexpr double Pi = static_cast<double>(3.1415927f);
inline constexpr double HalfPi = Pi * 0.5;
inline constexpr double TwoPi = Pi * 2;

constexpr double DegreesToRadians(std::int32_t degrees) { return degrees * Pi / 180; }

// An angle turned by one frame's step. Above 6.3 it wraps down by 2π once;
// there is no wrap at the low end.
double TurnSpin(double angle, double step);

// The eye is this far in front of the projection plane.
inline constexpr std::int32_t EyeDistance = 400;

// The screen point of world point (x, y, depth z) for a window of
// width x height, the eye on the window's centre. Every division truncates
// toward zero. Needs z + EyeDistance > 0 and |x|, |y| small enough that
// x * EyeDistance fits; leaf points are within a few thousand units.
fw::TPoint ProjectToScreen(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t width,
                           std::int32_t height);

// The bounding box of a set of points.
struct PointBox {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Right;
  std::int32_t Bottom;

  static PointBox At(fw::TPoint point) { return {point.x, point.y, point.x, point.y}; }
  void Extend(fw::TPoint point);
  // The box grown by one pixel on each side, as a rectangle to invalidate.
  fw::TRect WithMargin() const;
};
