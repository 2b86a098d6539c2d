// What a Linux saver takes from its arguments before the program sees its
// command line, as screen-saver hosts on Linux pass them (which display
// then uses a host's window is the display's business):
//   --root, -root            draw into the window named by the variable
//                            XSCREENSAVER_WINDOW, or on the root window
//   --window-id ID           draw into that window (decimal or 0x hex)
//   the program's settings options (command_line_settings.h)
//   --help, -h, --version    usage or version on standard output, and
//                            nothing else (one dash or two)
//   --watch [--timeout SECONDS] [--verbose]
//                            the idle watcher (watch/watcher.h) in place
//                            of the saver
// The settings options and their values are taken out of the command
// line. The host options stay in it, so that "--root -c" still runs the
// saver (it is not "-c"), while "-c" alone opens the settings dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/linux/process_entry.h"
#include "framework/linux/usage.h"

namespace fw::linux_saver {

struct HostWindowRequest {
  // Where the id comes from, for messages: "XSCREENSAVER_WINDOW",
  // "--window-id" or "-window-id".
  std::string Source;
  std::string Text;     // the id as given
  bool OnRoot = false;  // --root without the variable (or with it empty)
};

struct StartOptions : StartArguments {
  std::optional<HostWindowRequest> Host;
};

// xscreensaverWindow is the variable's value, or null when unset.
StartOptions ReadStartOptions(const std::vector<std::string>& arguments, const char* xscreensaverWindow);

// The host options as --help shows them.
extern const HostOptionsUsage HostUsage;

// A window id as hosts write it: decimal digits, or 0x and hex digits,
// wholly, not 0, within 32 bits.
std::optional<unsigned long> ParseWindowId(const std::string& text);

// --timeout's value: whole seconds, 1 to a day.
std::optional<std::uint32_t> ParseTimeoutSeconds(const std::string& text);

}  // namespace fw::linux_saver
