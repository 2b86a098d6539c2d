// The process entry of the Linux savers, but for what the display system
// adds: termination signals first; then the display backend reads its
// host's options and the program's settings options from the arguments;
// then the start-up record with the rest of the command line, rebuilt
// from the arguments, and the program's entry.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/linux/watch/watcher.h"

namespace fw::linux_saver {

// What the arguments gave, as the display backend read them.
struct StartArguments {
  std::vector<std::string> ProgramWords;  // what the mode choice sees
  // Settings texts that stand in for the stored ones: key -> text.
  std::map<std::string, std::string> Settings;
  std::vector<std::string> Warnings;  // one line each, for stderr
  std::string Error;                  // a misused option: status 2
  bool Help = false;                  // --help, -h: print the usage and end
  bool Version = false;               // --version: print the version and end
  std::optional<watch::WatchRequest> Watch;  // --watch: the idle watcher, no window
};

using ReadArguments = StartArguments (*)(const std::vector<std::string>& arguments);

// main(): warnings and the error go to stderr after the program's name;
// asked for help or the version, it answers on stdout and opens nothing.
// The entry is the program's (SaverMain), named by the caller. The status
// is 1 when a dialog could not be shown (no display, no dialog module),
// though the program, as on Windows, returns 0 however its dialog went.
int RunSaverProcess(int argc, char** argv, ReadArguments read, int (*entry)(int, char**));

}  // namespace fw::linux_saver
