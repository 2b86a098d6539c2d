// The tick clock of the Linux savers in terms of the monotonic clock it
// is read from, and how long a sleep lasts that ends as the tick clock
// reaches a given tick.
#pragma once

#include <time.h>

#include <cstdint>

namespace fw::linux_saver {

// The tick count (milliseconds, wrapping modulo 2^32) of a monotonic
// clock reading.
std::uint32_t TickOf(const timespec& monotonic);

// From the reading now to the moment the tick count becomes tick: the
// rest of the current millisecond and the whole ones after it. A tick
// reached already (up to 2^31 behind, the wrap taken into account) gives
// no time at all.
timespec TimeUntilTick(const timespec& now, std::uint32_t tick);

}  // namespace fw::linux_saver
