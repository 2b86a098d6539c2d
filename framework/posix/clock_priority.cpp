// The tick clock and idle priority of the Linux savers.
#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include "framework/system.h"

namespace fw {

// Milliseconds of the monotonic clock, wrapping modulo 2^32 as
// GetTickCount does.
std::uint32_t TickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(milliseconds);
}

// The idle class of Linux: the lowest nice value, and the scheduler's
// idle policy, which runs the saver only when nothing else wants the
// processor.
void SetProcessIdlePriority() { setpriority(PRIO_PROCESS, 0, 19); }

void SetThreadLowestPriority() {
  sched_param parameters{};
  parameters.sched_priority = 0;
  sched_setscheduler(0, SCHED_IDLE, &parameters);
}

}  // namespace fw
