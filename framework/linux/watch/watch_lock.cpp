#include "framework/linux/watch/watch_lock.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include "framework/program.h"

namespace fw::watch {

bool TakeWatchLock(const std::string& displayName, std::string& path) {
  std::string name = displayName.empty() ? "default" : displayName;
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // The runtime folder, or GLib's fallback for it (the user's cache).
  path = std::string(g_get_user_runtime_dir()) + "/" + ProgramName() + "-watch-" + name + ".lock";
  // Kept open, not inherited by the saver, until the process ends.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Without a place for the lock the watcher still runs: a second one
  // would only start no saver while the first's shows.
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  close(fd);
  return false;
}

}  // namespace fw::watch
