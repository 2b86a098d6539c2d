// The tick clock and idle priority of the Linux savers.
#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/linux/tick_wait.h"
#include "framework/program.h"
#include "framework/linux/clock_ops.h"
#include "framework/linux/display_wait.h"

namespace fw::linux_saver {
namespace {

// Milliseconds of the monotonic clock, wrapping modulo 2^32 as
// GetTickCount does.
std::uint32_t TickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return TickOf(now);
}

// The idle class of Linux: the lowest nice value, and the scheduler's
// idle policy, which runs the saver only when nothing else wants the
// processor.
void SetProcessIdlePriority() { setpriority(PRIO_PROCESS, 0, 19); }

// A sandbox may refuse the policy: the saver then runs at nice 19 only,
// which still takes a share of a busy processor, and says so.
void SetThreadLowestPriority() {
  sched_param parameters{};
  parameters.sched_priority = 0;
  if (sched_setscheduler(0, SCHED_IDLE, &parameters) != 0) {
    std::fprintf(stderr, "%s: cannot take the idle scheduling policy (%s); running at nice 19 only\n",
                 ProgramName(), std::strerror(errno));
  }
}

}  // namespace

const backend::ClockOps ClockOps = {TickCount, NoteWakeHint, SetProcessIdlePriority, SetThreadLowestPriority};

}  // namespace fw::linux_saver
