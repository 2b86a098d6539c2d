// The full-screen saver the watcher starts: this same program in its
// ordinary saver mode ("/s", as a host starts it), on the display the
// watcher chose, as a child that the kernel ends with the watcher.
#pragma once

#include <cstdint>
#include <functional>

namespace fw::watch {

// onEnd gets the saver's exit status (128 + the signal when a signal
// ended it). False when it could not be started.
bool StartSaver(const char* backendName, std::function<void(int status)> onEnd);
bool SaverRunning();
std::uint32_t SaverRunningSeconds();
// Ends it (SIGTERM) and waits for it; nothing when none runs.
void StopSaver();

}  // namespace fw::watch
