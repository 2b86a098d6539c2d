// What the native saver on X takes from its arguments: the host's window
// options are X's, the settings options every Linux saver's
// (posix/process_entry.h).
#include <cstdlib>

#include "framework/display/backend_parts.h"
#include "framework/x11/command_line.h"
#include "framework/x11/host_window.h"

namespace fw::x11 {

// The host window is readied here, before the program runs: a host's
// window that cannot be used is a misused option.
posix::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const StartOptions options = ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  posix::StartArguments read = options;
  const bool answered = read.Help || read.Version;  // opens no display
  if (read.Error.empty() && !answered && options.Host) UseHostWindow(*options.Host, read.Error);
  return read;
}

}  // namespace fw::x11
