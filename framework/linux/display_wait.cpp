/*
 * Builds a poll set from whichever descriptors exist, turns the wait's limit into a relative
 * timeout and sleeps in one ppoll call. The two hint functions share one process-wide slot: a
 * noted tick stays there until the next empty peek takes it as that wait's limit.
 */
#include "framework/linux/display_wait.h"

#include <poll.h>
#include <time.h>

#include <cerrno>

#include "framework/linux/signals.h"
#include "framework/linux/tick_wait.h"

namespace fw::linux_saver {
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
      // 1500 ms becomes 1 second and 500,000,000 nanoseconds, as tv_nsec has to stay below one
      // second.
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

// poll reports POLLHUP and POLLERR unasked. Were they not counted here, a closed connection would
// end each wait at once with nothing marked ready.
bool Readable(const pollfd& fd) { return (fd.revents & (POLLIN | POLLHUP | POLLERR)) != 0; }

}  // namespace

Readiness WaitOnDisplay(int displayFd, const WaitLimit& limit) {
  pollfd fds[2];
  nfds_t count = 0;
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
  const int polled = ppoll(fds, count, timeout, nullptr);
  // Interrupted: a termination signal's handler ran and wrote the pipe.
  if (polled < 0 && errno == EINTR) return {false, signalAt >= 0};
  // Zero means that the limit came; a failure other than EINTR is reported the same way.
  if (polled <= 0) return {};
  Readiness ready;
  ready.Display = displayAt >= 0 && Readable(fds[displayAt]);
  ready.Signal = signalAt >= 0 && Readable(fds[signalAt]);
  return ready;
}

void NoteWakeHint(std::uint32_t tick) { TheWakeHint() = {true, tick}; }

WaitLimit EmptyPeekLimit(std::uint32_t withoutHintMs) {
  WakeHint& hint = TheWakeHint();
  if (!hint.Given) return WaitLimit::ForMilliseconds(withoutHintMs);
  // A hint serves one peek. If it were kept, a tick already reached would make the later waits end
  // at once.
  hint.Given = false;
  return WaitLimit::Until(hint.Tick);
}

}  // namespace fw::linux_saver
