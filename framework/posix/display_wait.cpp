#include "framework/posix/display_wait.h"

#include <poll.h>

#include "framework/posix/signals.h"

namespace fw::posix {

void WaitOnDisplay(int displayFd, int timeoutMs) {
  pollfd fds[2];
  nfds_t count = 0;
  if (TerminationSignalFd() >= 0) fds[count++] = {TerminationSignalFd(), POLLIN, 0};
  if (displayFd >= 0) fds[count++] = {displayFd, POLLIN, 0};
  if (count == 0) return;
  poll(fds, count, timeoutMs);
}

}  // namespace fw::posix
