// What the native saver on Wayland takes from its arguments: the settings
// options, as on X (../x11/command_line.cpp reads both). A host's window
// is an X window: on Wayland its option is a misused one.
#include <cstdlib>

#include "framework/display/backend_parts.h"
#include "framework/x11/command_line.h"

namespace fw::wayland {

posix::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const x11::StartOptions options = x11::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  posix::StartArguments read = options;
  if (read.Error.empty() && options.Host) read.Error = options.Host->Source + ": a host's window is an X window";
  return read;
}

}  // namespace fw::wayland
