// Where the watcher learns that the user is idle, and active again: one
// table of operations a source, as the display backends have theirs. A
// display backend's folder defines its sources and lists them with
// orvalie_idle_sources() in its CMake fragment, best first; the watcher
// takes the first of its display that opens, or only the one that the
// variable ORVALIE_IDLE_SOURCE names. Every source is event-driven:
// it has a file descriptor to wait on and wakes the watcher only when what
// it was asked to watch for happens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fw::watch {

enum class IdleChange { Nothing, BecameIdle, BecameActive };

struct IdleSourceOps {
  const char* Id;       // what ORVALIE_IDLE_SOURCE names it by
  const char* Name;     // for --verbose: what the source is
  const char* Backend;  // the display backend it serves ("x11", "wayland")
  // Connects; false with what was missing (one phrase) when it cannot serve.
  bool (*Open)(std::string& missing);
  int (*Fd)();
  // From now on, tell BecameIdle once the user has been idle for timeoutMs,
  // or, when already told idle, tell BecameActive at the next input.
  void (*WatchForIdle)(std::uint32_t timeoutMs);
  void (*WatchForActivity)();
  // After the descriptor was readable, and before waiting again: what came.
  IdleChange (*Dispatch)();
  // Counts as the user's input (SimulateUserActivity, an inhibitor gone).
  void (*ReportActivity)();
  // Whether a full-screen saver (this program's or another's) shows now.
  bool (*SaverShowing)();
  // When the watcher ends: gives back what the source changed of the
  // display's own settings (none for most).
  void (*Close)() = nullptr;
};

// The sources this build links, best first; the build writes the list.
const std::vector<const IdleSourceOps*>& LinkedIdleSources();

}  // namespace fw::watch
