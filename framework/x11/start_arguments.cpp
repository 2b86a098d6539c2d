// What the native saver on X takes from its arguments (posix/start_options.h):
// a host's window is an X window, readied here.
#include <cstdlib>

#include "framework/display/backend_parts.h"
#include "framework/linux/start_options.h"
#include "framework/x11/host_window.h"

namespace fw::x11 {

// The host window is readied here, before the program runs: a host's
// window that cannot be used is a misused option.
linux_saver::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const linux_saver::StartOptions options = linux_saver::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  linux_saver::StartArguments read = options;
  const bool answered = read.Help || read.Version;  // opens no display
  if (read.Error.empty() && !answered && options.Host) UseHostWindow(*options.Host, read.Error);
  return read;
}

}  // namespace fw::x11
