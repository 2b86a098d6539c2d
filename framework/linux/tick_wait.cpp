/*
 * Turns a monotonic reading into a wrapping tick, and a target tick into the length of a sleep.
 */
#include "framework/linux/tick_wait.h"

namespace fw::linux_saver {
namespace {

constexpr long NanosecondsPerMillisecond = 1'000'000;
constexpr long NanosecondsPerSecond = 1'000'000'000;

}  // namespace

std::uint32_t TickOf(const timespec& monotonic) {
  const auto milliseconds = static_cast<std::uint64_t>(monotonic.tv_sec) * 1000u +
                            static_cast<std::uint64_t>(monotonic.tv_nsec / NanosecondsPerMillisecond);
  return static_cast<std::uint32_t>(milliseconds);
}

timespec TimeUntilTick(const timespec& now, std::uint32_t tick) {
  // The subtraction wraps and the signed view tells ahead from behind: from 0xFFFFFFFE to tick 3
  // is 5 ahead.
  const auto ahead = static_cast<std::int32_t>(tick - TickOf(now));
  if (ahead <= 0) return {0, 0};
  const long intoMillisecond = now.tv_nsec % NanosecondsPerMillisecond;
  // With 5 ticks to go and 0.4 ms of the current one gone, the sleep is 4.6 ms.
  const std::int64_t nanoseconds = static_cast<std::int64_t>(ahead) * NanosecondsPerMillisecond - intoMillisecond;
  return {static_cast<time_t>(nanoseconds / NanosecondsPerSecond), static_cast<long>(nanoseconds % NanosecondsPerSecond)};
}

}  // namespace fw::linux_saver
