#include "framework/posix/display_wait.h"

#include <poll.h>

#include "framework/posix/signals.h"

namespace fw::posix {

bool WaitOnDisplay(int displayFd, int timeoutMs) {
  pollfd fds[2];
  nfds_t count = 0;
  if (displayFd >= 0) fds[count++] = {displayFd, POLLIN, 0};
  if (TerminationSignalFd() >= 0) fds[count++] = {TerminationSignalFd(), POLLIN, 0};
  if (count == 0) return false;
  if (poll(fds, count, timeoutMs) <= 0) return false;
  return displayFd >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace fw::posix
