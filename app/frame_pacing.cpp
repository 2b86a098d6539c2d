/*
 * Turns the cut-off from seconds into a millisecond limit and tests the animation's elapsed ticks
 * against it.
 */
#include "app/frame_pacing.h"

#include <limits>

std::optional<std::uint32_t> CutOffLimitMilliseconds(std::int32_t seconds) {
  if (seconds <= 0) return std::nullopt;
  constexpr std::uint32_t largestLimit = std::numeric_limits<std::uint32_t>::max();
  constexpr std::uint32_t largestExactSeconds = largestLimit / 1000;  // 4,294,967
  const auto unsignedSeconds = static_cast<std::uint32_t>(seconds);
  // 4,294,968 s would wrap to a limit of 704 ms.
  if (unsignedSeconds > largestExactSeconds) return largestLimit;
  return unsignedSeconds * 1000u;
}

bool IsCutOffReached(std::uint32_t lastFrameTick, std::uint32_t startTick, std::int32_t cutOffSeconds) {
  const std::optional<std::uint32_t> limit = CutOffLimitMilliseconds(cutOffSeconds);
  // Strictly greater: with 2 s, a frame ending at exactly 2000 ms still lets another follow.
  return limit && lastFrameTick - startTick > *limit;
}
