// main() of the native saver on Wayland: the Linux saver's process entry
// (posix/process_entry.h). Hosts' window options are X's: this build has
// none to draw into.
#include <cstdlib>

#include "framework/posix/process_entry.h"
#include "framework/startup.h"
#include "framework/x11/command_line.h"

namespace {

fw::posix::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const fw::x11::StartOptions options = fw::x11::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  fw::posix::StartArguments read = options;
  if (read.Error.empty() && options.Host) read.Error = options.Host->Source + ": a host's window is an X window";
  return read;
}

}  // namespace

int main(int argc, char** argv) { return fw::posix::RunSaverProcess(argc, argv, ReadArguments, SaverMain); }
