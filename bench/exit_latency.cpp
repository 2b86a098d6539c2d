// Measures how long a running saver takes to end after an input that
// another program sends: writes LINE (and a newline) on standard output,
// which is that program's command pipe (bench/linux_displays_measure.sh
// gives it the virtual pointer client of the Wayland tests), then waits
// for process PID to end. Prints the milliseconds from just before the
// write to the exit on standard error.
//   exit_latency PID LINE
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "process_timing.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: exit_latency PID LINE\n", stderr);
    return 2;
  }
  const pid_t pid = static_cast<pid_t>(std::strtol(argv[1], nullptr, 10));
  const int process = bench::OpenProcess(pid);
  if (process < 0) {
    std::fprintf(stderr, "exit_latency: no process %s\n", argv[1]);
    return 2;
  }
  const std::string line = std::string(argv[2]) + "\n";
  const double sent = bench::NowMs();
  if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    std::fputs("exit_latency: the input program's pipe refused the line\n", stderr);
    return 2;
  }
  if (!bench::WaitForExit(process)) {
    std::fputs("exit_latency: the process still ran 5 s after the input\n", stderr);
    return 1;
  }
  std::fprintf(stderr, "%.3f\n", bench::NowMs() - sent);
  return 0;
}
