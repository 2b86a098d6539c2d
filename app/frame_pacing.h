// The frame clock's arithmetic. Ticks are the 32-bit millisecond count of
// the window system; it wraps, so every difference is taken modulo 2^32.
#pragma once

#include <cstdint>
#include <optional>

// A frame is due once more than this many milliseconds have passed since
// the previous frame ended.
inline constexpr std::uint32_t FramePeriodMilliseconds = 50;

constexpr bool IsFrameDue(std::uint32_t now, std::uint32_t lastFrameTick) {
  return now - lastFrameTick > FramePeriodMilliseconds;
}

// The first tick at which IsFrameDue holds.
constexpr std::uint32_t FirstDueTick(std::uint32_t lastFrameTick) {
  return lastFrameTick + FramePeriodMilliseconds + 1;
}

// The limit of the processor cut-off: once the previous frame ended more
// than this many milliseconds after the animation started, no frame
// follows. None for 0 and for negative values, which mean no cut-off.
// Values too large to count in 32-bit milliseconds give the largest limit
// rather than a wrapped, short one.
std::optional<std::uint32_t> CutOffLimitMilliseconds(std::int32_t seconds);

// Whether the cut-off has stopped the animation.
bool IsCutOffReached(std::uint32_t lastFrameTick, std::uint32_t startTick, std::int32_t cutOffSeconds);
