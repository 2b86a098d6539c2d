/*
 * Turns logical lengths and points into device pixels with scales in 120ths, and works back from
 * an output's mode to the scale that fills it. CoveringScale tries its candidates through
 * DeviceSize, so a scale it derives is returned only when the rounded size equals the mode on both
 * axes.
 */
#include "framework/wayland/surface_scale.h"

#include <algorithm>
#include <cmath>

namespace fw::wayland {
namespace {

// A scale of 0 (none said) is none.
std::uint32_t Effective(std::uint32_t scale) { return scale > 0 ? scale : ScaleDenominator; }

// The product is taken in 64 bits, where it cannot overflow. Length 101 at scale 180 gives (18180
// + 60) / 120 = 152.
std::int32_t Scaled(std::int32_t length, std::uint32_t scale) {
  const std::int64_t numerator = std::int64_t{std::max(length, 1)} * Effective(scale);
  return static_cast<std::int32_t>(std::max<std::int64_t>(1, (numerator + ScaleDenominator / 2) / ScaleDenominator));
}

}  // namespace

std::uint32_t WholeScale(std::int32_t factor) {
  return static_cast<std::uint32_t>(std::max(factor, 1)) * ScaleDenominator;
}

TSize DeviceSize(TSize logical, std::uint32_t scale) { return {Scaled(logical.cx, scale), Scaled(logical.cy, scale)}; }

TPoint DevicePoint(double x, double y, std::uint32_t scale) {
  const double factor = static_cast<double>(Effective(scale)) / ScaleDenominator;
  // A cast alone would turn -0.5 into 0; floor gives -1.
  return {static_cast<std::int32_t>(std::floor(x * factor)), static_cast<std::int32_t>(std::floor(y * factor))};
}

std::uint32_t CoveringScale(TSize logical, TSize mode, std::uint32_t whole) {
  if (logical.cx <= 0 || logical.cy <= 0 || mode.cx <= 0 || mode.cy <= 0) return whole;
  const TSize device = EstimatedDeviceSize(logical, mode);
  if (DeviceSize(logical, whole) == device) return whole;
  // Doubled so that the halving rounds to nearest: width 1280 on 1920 gives 360, then 180.
  const std::int64_t twice = 2 * std::int64_t{ScaleDenominator} * device.cx / logical.cx;
  const auto covering = static_cast<std::uint32_t>((twice + 1) / 2);
  // A surface that covers only part of the output keeps the whole scale.
  return DeviceSize(logical, covering) == device ? covering : whole;
}

TSize EstimatedDeviceSize(TSize logical, TSize mode) {
  if (mode.cx <= 0 || mode.cy <= 0) return logical;
  const bool logicalPortrait = logical.cy > logical.cx;
  const bool modePortrait = mode.cy > mode.cx;
  if (logicalPortrait != modePortrait) return {mode.cy, mode.cx};
  return mode;
}

}  // namespace fw::wayland
