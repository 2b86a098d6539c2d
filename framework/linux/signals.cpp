#include "framework/linux/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace fw::linux_saver {
namespace {

int Pipe[2] = {-1, -1};
volatile sig_atomic_t LoopWatches = 0;
volatile sig_atomic_t Arrived = 0;

void OnTerminationSignal(int signalNumber) {
  // Before a loop waits on the pipe nothing would see the byte, and the
  // start may be blocked (a display that never answers): end at once.
  // Nothing is drawn yet, and the X server frees what the process held.
  if (!LoopWatches) _exit(0);
  const int saved = errno;
  // The flag first: a loop that sees the byte finds the flag raised.
  Arrived = 1;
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

void WatchTerminationSignals() { LoopWatches = 1; }

int TerminationSignalFd() { return Pipe[0]; }

bool TakeTerminationSignal(bool pipeReadable) {
  if (Pipe[0] < 0) return false;
  const bool arrived = Arrived != 0;
  if (!arrived && !pipeReadable) return false;
  if (arrived) Arrived = 0;
  // The flag is what counts: a byte whose flag an earlier call took says
  // nothing new.
  char bytes[64];
  while (read(Pipe[0], bytes, sizeof bytes) > 0) {
  }
  return arrived;
}

}  // namespace fw::linux_saver
