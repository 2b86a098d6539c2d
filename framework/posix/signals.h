// SIGTERM, SIGINT and SIGHUP on the Linux savers: the handlers only write
// a byte to a pipe, so that the loop that waits on the display (or
// GTK's main loop, in the settings dialog) sees them and ends cleanly.
#pragma once

namespace fw::posix {

// Installs the handlers once; the process entry calls it first thing.
void InstallTerminationSignals();
// The pipe's read end, to wait on with poll() or a GLib watch.
int TerminationSignalFd();
// Empties the pipe; true when a termination signal arrived since the
// last call.
bool TakeTerminationSignal();

}  // namespace fw::posix
