/*
 * Sleeps in one ppoll over the display socket and the termination-signal descriptor, with a time
 * limit worked out just before. Beside it, one process-wide wake hint passes from NothingDueBefore
 * to whoever calls TakeWakeHint.
 */
#include "framework/posix/display_wait.h"

#include <poll.h>
#include <time.h>

#include "framework/posix/signals.h"
#include "framework/posix/tick_wait.h"
#include "framework/system.h"

namespace fw::posix {
namespace {

struct WakeHint {
  bool Given = false;
  std::uint32_t Tick = 0;
};

WakeHint& TheWakeHint() {
  static WakeHint hint;
  return hint;
}

// Null for no end. The time until a tick is measured from a reading
// taken now, just before the wait, on the clock ppoll sleeps on.
const timespec* TimeoutOf(const WaitLimit& limit, timespec& storage) {
  switch (limit.Of) {
    case WaitLimit::Kind::Forever:
      return nullptr;
    case WaitLimit::Kind::Milliseconds:
      // 1500 ms becomes 1 s and 500,000,000 ns; the remainder keeps the nanoseconds below one
      // second, as ppoll requires.
      storage = {static_cast<time_t>(limit.Value / 1000), static_cast<long>(limit.Value % 1000) * 1'000'000};
      return &storage;
    case WaitLimit::Kind::UntilTick: {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      storage = TimeUntilTick(now, limit.Value);
      return &storage;
    }
  }
  return nullptr;
}

// poll reports POLLHUP and POLLERR even though only POLLIN was asked for.
bool Readable(const pollfd& fd) { return (fd.revents & (POLLIN | POLLHUP | POLLERR)) != 0; }

}  // namespace

Readiness WaitOnDisplay(int displayFd, const WaitLimit& limit) {
  pollfd fds[2];
  nfds_t count = 0;
  // The place of each descriptor in fds depends on which ones exist; -1 marks one that is not
  // watched.
  int displayAt = -1;
  int signalAt = -1;
  if (displayFd >= 0) {
    displayAt = static_cast<int>(count);
    fds[count++] = {displayFd, POLLIN, 0};
  }
  if (TerminationSignalFd() >= 0) {
    signalAt = static_cast<int>(count);
    fds[count++] = {TerminationSignalFd(), POLLIN, 0};
  }
  if (count == 0) return {};
  timespec storage{};
  const timespec* timeout = TimeoutOf(limit, storage);
  // 0 means the limit came and a negative result an error or interruption, so revents is read only
  // after a positive one.
  if (ppoll(fds, count, timeout, nullptr) <= 0) return {};
  Readiness ready;
  ready.Display = displayAt >= 0 && Readable(fds[displayAt]);
  ready.Signal = signalAt >= 0 && Readable(fds[signalAt]);
  return ready;
}

bool TakeWakeHint(std::uint32_t& tick) {
  WakeHint& hint = TheWakeHint();
  if (!hint.Given) return false;
  // A hint serves one wait; a later call gets false until a new tick is set.
  hint.Given = false;
  tick = hint.Tick;
  return true;
}

}  // namespace fw::posix

namespace fw {

void NothingDueBefore(std::uint32_t tick) { posix::TheWakeHint() = {true, tick}; }

}  // namespace fw
