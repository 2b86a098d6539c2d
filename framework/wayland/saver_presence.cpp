#include "framework/wayland/saver_presence.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/program.h"

namespace fw::wayland {
namespace {

// The lock's file for the display WAYLAND_DISPLAY names (a name in the
// runtime folder, or a path), empty without a runtime folder.
std::string LockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  const char* display = std::getenv("WAYLAND_DISPLAY");
  std::string name = display && *display ? display : "wayland-0";
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return std::string(runtime) + "/" + ProgramName() + "-saver-" + name + ".lock";
}

}  // namespace

void ClaimSaverPresenceOrLeave() {
  static int held = -1;
  if (held >= 0) return;
  const std::string path = LockPath();
  if (path.empty()) return;
  // Kept open, not inherited, until the process ends: the lock goes with it.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    held = fd;
    return;
  }
  close(fd);
  std::fprintf(stderr, "%s: a saver already runs on this display (%s); leaving it alone\n", ProgramName(),
               path.c_str());
  std::fflush(stderr);
  std::exit(0);
}

bool SaverShows() {
  const std::string path = LockPath();
  if (path.empty()) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A shared lock is refused only while a saver holds its exclusive one.
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
  close(fd);
  return held;
}

}  // namespace fw::wayland
