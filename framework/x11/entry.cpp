// main() of the native saver on X: the host's options (host window) are
// X's, the rest is every Linux saver's (posix/process_entry.h).
#include <cstdlib>

#include "framework/posix/process_entry.h"
#include "framework/startup.h"
#include "framework/x11/command_line.h"
#include "framework/x11/host_window.h"

namespace {

// The host window is readied here, before the program runs: a host's
// window that cannot be used is a misused option.
fw::posix::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const fw::x11::StartOptions options = fw::x11::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  fw::posix::StartArguments read = options;
  if (read.Error.empty() && options.Host) fw::x11::UseHostWindow(*options.Host, read.Error);
  return read;
}

}  // namespace

int main(int argc, char** argv) { return fw::posix::RunSaverProcess(argc, argv, ReadArguments, SaverMain); }
