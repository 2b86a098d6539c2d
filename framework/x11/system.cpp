// The system services on Linux: the tick clock, idle priority, the
// cursor and its position.
#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/system.h"
#include "framework/x11/display.h"
#include "framework/x11/input_grab.h"
#include "framework/x11/xlib.h"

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

// A sandbox may refuse the policy: the saver then runs at nice 19 only,
// which still takes a share of a busy processor, and says so.
void SetThreadLowestPriority() {
  sched_param parameters{};
  parameters.sched_priority = 0;
  if (sched_setscheduler(0, SCHED_IDLE, &parameters) != 0) {
    std::fprintf(stderr, "orvalie: cannot take the idle scheduling policy (%s); running at nice 19 only\n",
                 std::strerror(errno));
  }
}

int ShowMouseCursor(bool show) { return x11::ChangeCursorCount(show); }

bool GetCursorPosition(TPoint& point) {
  Display* display = x11::Connection();
  ::Window root = 0;
  ::Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display, x11::Root(), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask)) {
    return false;
  }
  point = {rootX, rootY};
  return true;
}

}  // namespace fw
