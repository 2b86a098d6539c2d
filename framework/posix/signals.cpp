#include "framework/posix/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace fw::posix {
namespace {

int Pipe[2] = {-1, -1};

void OnTerminationSignal(int signalNumber) {
  const int saved = errno;
  const char byte = static_cast<char>(signalNumber);
  // A full pipe already says that a signal came.
  [[maybe_unused]] const ssize_t written = write(Pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void InstallTerminationSignals() {
  if (Pipe[0] >= 0) return;
  if (pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}

int TerminationSignalFd() { return Pipe[0]; }

bool TakeTerminationSignal() {
  if (Pipe[0] < 0) return false;
  bool arrived = false;
  char bytes[64];
  while (read(Pipe[0], bytes, sizeof bytes) > 0) arrived = true;
  return arrived;
}

}  // namespace fw::posix
