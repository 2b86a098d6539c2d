// Dialog units in pixels, as MapDialogRect converts them: a horizontal
// unit is a quarter of the base unit X, a vertical one an eighth of the
// base unit Y, rounded half away from zero as MulDiv rounds.
#pragma once

#include <cstdint>

namespace fw::dialog_templates {

constexpr std::int32_t MulDivRounded(std::int32_t value, int numerator, int divisor) {
  const std::int64_t product = std::int64_t{value} * numerator;
  return static_cast<std::int32_t>((product + (product >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

constexpr std::int32_t HorizontalPixels(std::int32_t units, int baseUnitX) { return MulDivRounded(units, baseUnitX, 4); }
constexpr std::int32_t VerticalPixels(std::int32_t units, int baseUnitY) { return MulDivRounded(units, baseUnitY, 8); }

}  // namespace fw::dialog_templates
