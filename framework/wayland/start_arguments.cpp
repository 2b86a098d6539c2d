// What the native saver on Wayland takes from its arguments
// (posix/start_options.h). A host's window is an X window: on Wayland its
// option is a misused one.
#include <cstdlib>

#include "framework/display/backend_parts.h"
#include "framework/linux/start_options.h"

namespace fw::wayland {

linux_saver::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const linux_saver::StartOptions options = linux_saver::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  linux_saver::StartArguments read = options;
  if (read.Error.empty() && options.Host) read.Error = options.Host->Source + ": a host's window is an X window";
  return read;
}

}  // namespace fw::wayland
