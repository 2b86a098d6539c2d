// SIGTERM, SIGINT and SIGHUP on the Linux savers: once a loop waits on
// the pipe (the one that waits on the display, or GTK's main loop in
// the settings dialog) the handlers only write a byte to it, so that the
// loop sees them and ends cleanly; before that, they end the process at
// once with status 0.
#pragma once

namespace fw::linux_saver {

// Installs the handlers once; the process entry calls it first thing.
void InstallTerminationSignals();
// From now on a loop waits on the pipe; for the rest of the process.
void WatchTerminationSignals();
// The pipe's read end, to wait on with poll() or a GLib watch.
int TerminationSignalFd();
// True when a termination signal arrived since the last call. The
// handler also raises a flag, so that asking costs no system call; the
// pipe is read (emptied) only when a wait found it readable
// (pipeReadable) or a signal came, so that it wakes the next wait only
// for a new signal.
bool TakeTerminationSignal(bool pipeReadable);

}  // namespace fw::linux_saver
