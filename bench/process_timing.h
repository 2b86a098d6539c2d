// The clock and the wait for another process's end that the latency tools
// share.
#pragma once

#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace bench {

// Milliseconds on the monotonic clock.
inline double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A descriptor that becomes readable when process PID ends, whoever its
// parent is; -1 when there is no such process.
inline int OpenProcess(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// Waits at most 5 s for the process behind OpenProcess's descriptor to end.
inline bool WaitForExit(int process) {
  pollfd ended{process, POLLIN, 0};
  return poll(&ended, 1, 5000) == 1;
}

}  // namespace bench
