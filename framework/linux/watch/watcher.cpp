/*
 * Joins an idle source, a D-Bus service, desktop checks, the profile and a child process in one
 * GLib main loop. RunWatcher takes the lock, opens a source and registers the callbacks, then the
 * loop runs until a termination signal. Changes of idleness come out of TakeSourceChanges, which
 * re-arms the source for the opposite change and, on idleness, tries to start the saver. Callbacks
 * that may have talked to the display call it too, since a change already read would not wake the
 * loop. They share one Watch, which is used without locks.
 */
#include "framework/linux/watch/watcher.h"

#include <glib-unix.h>
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "framework/linux/signals.h"
#include "framework/linux/watch/desktop_holds.h"
#include "framework/linux/watch/idle_source.h"
#include "framework/linux/watch/profile_monitor.h"
#include "framework/linux/watch/saver_child.h"
#include "framework/linux/watch/screensaver_service.h"
#include "framework/linux/watch/watch_lock.h"
#include "framework/linux/watch/watch_settings.h"
#include "framework/posix/profile_path.h"
#include "framework/program.h"

namespace fw::watch {
namespace {

struct Watch {
  WatchRequest Request;
  const char* Backend = "";
  const IdleSourceOps* Source = nullptr;
  WatchSettings Settings;
  std::unique_ptr<ProfileMonitor> Profile;
  GMainLoop* Loop = nullptr;
  // The source's last report, not whether a saver shows; it stays true when the saver ends without
  // input.
  bool Idle = false;
};

Watch& TheWatch() {
  static Watch* watch = new Watch;
  return *watch;
}

void Say(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", ProgramName(), line.c_str());
  std::fflush(stderr);
}

void Tell(const std::string& line) {
  if (TheWatch().Request.Verbose) Say(line);
}

std::uint32_t TimeoutMs() { return TheWatch().Settings.TimeoutSeconds * 1000u; }

void TakeSourceChanges();

void OnSaverEnded(int status) {
  // The child is already marked as ended here. Idle is left alone, so a saver that fails at once
  // is not restarted in a loop: the next start needs activity and a new idle period.
  AnnounceSaverActive(false);
  // A round trip to the display: one that is gone ends the watcher (with
  // status 1) here.
  TheWatch().Source->SaverShowing();
  if (status != 0) Tell("the saver ended with status " + std::to_string(status) +
                        "; it starts again once the user has been active and idle again");
  // The round trip may have read the input that ended the saver.
  TakeSourceChanges();
}

// The user has just become idle: the saver, unless something holds it off.
void MaybeStartSaver() {
  Watch& watch = TheWatch();
  if (!watch.Idle || SaverRunning()) return;
  if (!watch.Settings.Active) return Tell("idle, but ScreenSaveActive=0: no saver");
  if (InhibitorsHeld()) return Tell("idle, but a program holds the saver off: no saver");
  std::string holder;
  if (DesktopHoldsSaverOff(holder)) return Tell("idle, but " + holder + " holds the saver off: no saver");
  if (watch.Source->SaverShowing()) return Tell("idle, but a saver already shows: left alone");
  Tell("idle for " + std::to_string(watch.Settings.TimeoutSeconds) + " s: starting the saver");
  if (StartSaver(watch.Backend, OnSaverEnded)) AnnounceSaverActive(true);
}

// What the source has: after any callback, since Xlib may have read
// events off the connection while answering another call.
void TakeSourceChanges() {
  Watch& watch = TheWatch();
  // One wake-up can bring several changes, such as idle and then active; stopping after the first
  // could leave the other unread while the loop sleeps.
  for (;;) {
    const IdleChange change = watch.Source->Dispatch();
    if (change == IdleChange::Nothing) return;
    if (change == IdleChange::BecameIdle) {
      watch.Idle = true;
      // Armed before the start attempt, whose D-Bus calls may take seconds, so that input in that
      // time is still noticed.
      watch.Source->WatchForActivity();
      MaybeStartSaver();
    } else {
      watch.Idle = false;
      watch.Source->WatchForIdle(TimeoutMs());
    }
  }
}

gboolean OnSourceReady(gint, GIOCondition, gpointer) {
  TakeSourceChanges();
  return G_SOURCE_CONTINUE;
}

gboolean OnTerminationSignal(gint, GIOCondition condition, gpointer) {
  if (!linux_saver::TakeTerminationSignal((condition & G_IO_IN) != 0)) return G_SOURCE_CONTINUE;
  // The saver ends here without OnSaverEnded being called; RunWatcher closes the source once the
  // loop has returned.
  StopSaver();
  g_main_loop_quit(TheWatch().Loop);
  return G_SOURCE_REMOVE;
}

// What was held off is free again: the timeout counts from now, as after
// input, so that the saver does not start the moment a video ends.
void HoldReleased() {
  TheWatch().Source->ReportActivity();
  TakeSourceChanges();
}

gboolean OnProfileChanged(gint, GIOCondition, gpointer) {
  Watch& watch = TheWatch();
  // Other files in the folder raise events too; those end here without the profile being read.
  if (!watch.Profile->TakeChange()) return G_SOURCE_CONTINUE;
  const WatchSettings before = watch.Settings;
  watch.Settings = CurrentWatchSettings(std::nullopt);
  if (before.Active != watch.Settings.Active) Tell(watch.Settings.Active ? "ScreenSaveActive: watching again" : "ScreenSaveActive=0: paused");
  if (before.TimeoutSeconds != watch.Settings.TimeoutSeconds) {
    Tell("timeout now " + std::to_string(watch.Settings.TimeoutSeconds) + " s");
    // While idle the source is waiting for activity; TakeSourceChanges uses the new timeout when
    // that comes.
    if (!watch.Idle) watch.Source->WatchForIdle(TimeoutMs());
  }
  // The idle report that came during the pause has been used up, so without this a user who is
  // still idle would get no saver until after the next input.
  if (!before.Active && watch.Settings.Active) HoldReleased();
  TakeSourceChanges();
  return G_SOURCE_CONTINUE;
}

// forced: ORVALIE_IDLE_SOURCE's value; one that names no source of the
// display is told about and ignored.
const IdleSourceOps* OpenSource(const char* backend, const char* forced, std::string& missing) {
  // The first pass checks that the forced name fits this display, so that a misspelt one falls
  // back to the whole list and does not rule out every source.
  bool known = false;
  for (const IdleSourceOps* source : LinkedIdleSources()) {
    known = known || (forced && std::strcmp(source->Id, forced) == 0 && std::strcmp(source->Backend, backend) == 0);
  }
  if (forced && *forced && !known) Say(std::string("ORVALIE_IDLE_SOURCE=") + forced + " names no idle source here; ignored");
  for (const IdleSourceOps* source : LinkedIdleSources()) {
    if (std::strcmp(source->Backend, backend) != 0) continue;
    if (known && std::strcmp(source->Id, forced) != 0) continue;
    std::string why;
    if (source->Open(why)) return source;
    missing += (missing.empty() ? "" : "; ") + why;
  }
  if (missing.empty()) missing = std::string("this build has no idle source for the ") + backend + " display";
  return nullptr;
}

std::string DisplayName(const char* backend) {
  const char* name = std::getenv(std::strcmp(backend, "wayland") == 0 ? "WAYLAND_DISPLAY" : "DISPLAY");
  return name ? name : "";
}

}  // namespace

int RunWatcher(const WatchRequest& request, const char* backendName) {
  Watch& watch = TheWatch();
  watch.Request = request;
  watch.Backend = backendName;
  std::string lockPath;
  // Taken before a source is opened, so that a second watcher leaves without having touched the
  // display.
  if (!TakeWatchLock(DisplayName(backendName), lockPath)) {
    Say("a watcher already runs on this display (" + lockPath + "); leaving it alone");
    return 0;
  }
  std::string missing;
  watch.Source = OpenSource(backendName, std::getenv("ORVALIE_IDLE_SOURCE"), missing);
  if (!watch.Source) {
    Say("cannot tell when the user is idle: " + missing);
    return 1;
  }
  watch.Settings = CurrentWatchSettings(request.TimeoutSeconds);
  Tell(std::string("idle source: ") + watch.Source->Name);
  Tell(StartScreenSaverService({
      [] {
        // The hook also fires when the first inhibitor comes; an empty set is what marks a
        // release.
        if (!InhibitorsHeld()) HoldReleased();
      },
      [] { HoldReleased(); },
      [] { return SaverRunning(); },
      [] { return SaverRunningSeconds(); },
      [](const std::string& line) { Tell(line); },
  }));

  WatchDesktopHolds([] {
    // While an inhibitor is held on the watcher's own service the saver stays off anyway, and its
    // release restarts the timeout later.
    if (!InhibitorsHeld()) HoldReleased();
  });

  watch.Loop = g_main_loop_new(nullptr, FALSE);
  linux_saver::WatchTerminationSignals();
  g_unix_fd_add(linux_saver::TerminationSignalFd(), G_IO_IN, OnTerminationSignal, nullptr);
  // A signal that came before the loop watched the pipe.
  if (linux_saver::TakeTerminationSignal(false)) {
    // Needed on this early way out too, since the source is already open and may have changed
    // display settings.
    if (watch.Source->Close) watch.Source->Close();
    return 0;
  }
  // Hang-up and error wake the loop as well, so that a lost display reaches Dispatch.
  g_unix_fd_add(watch.Source->Fd(), static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnSourceReady, nullptr);
  // --timeout holds over the file for the whole run.
  if (!request.TimeoutSeconds) {
    watch.Profile = std::make_unique<ProfileMonitor>(posix::ProfilePath());
    if (watch.Profile->Fd() >= 0) g_unix_fd_add(watch.Profile->Fd(), G_IO_IN, OnProfileChanged, nullptr);
  }
  Tell("timeout " + std::to_string(watch.Settings.TimeoutSeconds) + " s" +
       (watch.Settings.Active ? "" : ", paused (ScreenSaveActive=0)"));
  // The first idle watch is armed once the callbacks are in place; a change that was already read
  // is then taken before the loop sleeps.
  watch.Source->WatchForIdle(TimeoutMs());
  TakeSourceChanges();
  g_main_loop_run(watch.Loop);
  if (watch.Source->Close) watch.Source->Close();
  return 0;
}

}  // namespace fw::watch
