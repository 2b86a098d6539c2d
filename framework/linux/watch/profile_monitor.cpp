/*
 * Watches the profile's folder with inotify and reduces its events to whether the profile's own
 * name came up; the constructor sets up the descriptor, and TakeChange empties it whenever it is
 * readable.
 */
#include "framework/linux/watch/profile_monitor.h"

#include <glib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

namespace fw::watch {

ProfileMonitor::ProfileMonitor(const std::string& profilePath) {
  if (profilePath.empty()) return;
  gchar* folder = g_path_get_dirname(profilePath.c_str());
  gchar* base = g_path_get_basename(profilePath.c_str());
  FileName = base;
  g_mkdir_with_parents(folder, 0700);
  Inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (Inotify >= 0 &&
      inotify_add_watch(Inotify, folder, IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE) < 0) {
    close(Inotify);
    Inotify = -1;
  }
  g_free(folder);
  g_free(base);
}

ProfileMonitor::~ProfileMonitor() {
  if (Inotify >= 0) close(Inotify);
}

bool ProfileMonitor::TakeChange() {
  bool changed = false;
  alignas(inotify_event) char buffer[4096];
  // The descriptor does not block, so read fails once the queue is empty; events left behind would
  // make the main loop wake again at once.
  for (;;) {
    const ssize_t count = read(Inotify, buffer, sizeof buffer);
    if (count <= 0) break;
    for (ssize_t at = 0; at < count;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && FileName == event->name) changed = true;
      // The queue overflowed: anything may have changed.
      if (event->mask & IN_Q_OVERFLOW) changed = true;
      // Records vary in size: a 16-byte header with a name padded to 16 bytes puts the next record
      // 32 bytes on.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return changed;
}

}  // namespace fw::watch
