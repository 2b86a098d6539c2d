// org.freedesktop.ScreenSaver on the session bus, for a desktop where
// nobody else owns it (sway, plain X11): what browsers and media players
// call to hold the saver off. Each Inhibit holds until UnInhibit with its
// cookie or until its caller leaves the bus; SimulateUserActivity counts
// as input; GetActive and GetActiveTime tell about the saver the watcher
// started. Served at /org/freedesktop/ScreenSaver and /ScreenSaver on the
// default GLib main context.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/linux/watch/inhibitors.h"

namespace fw::watch {

struct ServiceHooks {
  std::function<void()> InhibitorsChanged;  // the first came or the last went
  std::function<void()> UserActivity;
  std::function<bool()> SaverActive;
  std::function<std::uint32_t()> SaverActiveSeconds;
  std::function<void(const std::string&)> Note;  // a line for --verbose
};

// Connects to the session bus and asks for the name. The answer comes
// later (told through Note); until it comes, and when another owner has
// the name, nothing is held here. Returns what it did, as one line for
// --verbose.
std::string StartScreenSaverService(ServiceHooks hooks);

bool InhibitorsHeld();
// The saver started or ended: ActiveChanged for those who listen.
void AnnounceSaverActive(bool active);

}  // namespace fw::watch
