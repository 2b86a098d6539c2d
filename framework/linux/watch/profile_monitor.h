// Tells the watcher when the profile file may have changed: inotify on
// its folder (the file itself is replaced whole by every save, so a
// watch on the file would be lost at the first one). The folder is made
// when missing, as the first save would make it.
#pragma once

#include <string>

namespace fw::watch {

class ProfileMonitor {
 public:
  // -1 from Fd() when the folder cannot be watched: the settings are then
  // those read at the start.
  explicit ProfileMonitor(const std::string& profilePath);
  ~ProfileMonitor();
  ProfileMonitor(const ProfileMonitor&) = delete;
  ProfileMonitor& operator=(const ProfileMonitor&) = delete;

  int Fd() const { return Inotify; }
  // After Fd() was readable: whether an event named the profile's file.
  bool TakeChange();

 private:
  int Inotify = -1;
  std::string FileName;
};

}  // namespace fw::watch
