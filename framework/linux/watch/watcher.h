// orvalie --watch: waits until the user has been idle for the timeout,
// starts the full-screen saver as a child, waits for it to end and
// watches again, on the display the process chose, until SIGTERM, SIGINT
// or SIGHUP (status 0) or the display is gone (status 1). It starts the
// saver only as the user becomes idle, so a saver that fails is not
// started again before the user has been active and idle once more.
#pragma once

#include <cstdint>
#include <optional>

namespace fw::watch {

struct WatchRequest {
  std::optional<std::uint32_t> TimeoutSeconds;  // --timeout: over the profile's keys
  bool Verbose = false;                         // --verbose: what it chose, on stderr
};

// backendName: the display backend in use ("x11", "wayland").
int RunWatcher(const WatchRequest& request, const char* backendName);

}  // namespace fw::watch
