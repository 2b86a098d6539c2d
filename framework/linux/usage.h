// What "--help" and "--version" print: the program's name, summary and
// settings options (framework/program.h) and the display backend's own
// options for its hosts.
#pragma once

#include <string>

namespace fw::linux_saver {

struct HostOptionsUsage {
  const char* Synopsis;  // e.g. "[--root | --window-id ID]"
  const char* Lines;     // an option a line, each "  -option ARG   what it does\n"
  // The idle watcher's options: its synopsis after "--watch", and lines.
  const char* WatchSynopsis = nullptr;
  const char* WatchLines = nullptr;
};

std::string UsageText(const HostOptionsUsage& host);
std::string VersionText();

}  // namespace fw::linux_saver
