// The watcher's idle source on an X server without the SYNC idle counter:
// MIT-SCREEN-SAVER. The server's own screen-saver timer is set to the
// timeout; its ScreenSaverNotify events say when it would blank (idle)
// and when input ended that (active). The server then shows its own
// saver, which ours covers at once. The server's timer is given back as
// it was when the watcher ends, and a blanking it began is ended: left,
// the server would go on blanking the screen by itself.
#include "framework/linux/watch/idle_source.h"
#include "framework/x11/display.h"
#include "framework/x11/saver_presence.h"
#include "framework/x11/xlib.h"
#include <X11/extensions/scrnsaver.h>

namespace fw::x11 {
namespace {

int SaverEventBase = 0;
bool Idle = false;

// The server's screen-saver settings before the watcher set its timer.
struct ServerSaver {
  int Timeout = 0, Interval = 0, Blanking = DefaultBlanking, Exposures = DefaultExposures;
  bool Kept = false;
} Before;

bool Open(std::string& missing) {
  int errorBase = 0;
  if (!XScreenSaverQueryExtension(Connection(), &SaverEventBase, &errorBase)) {
    missing = "the X server has no MIT-SCREEN-SAVER extension";
    return false;
  }
  XGetScreenSaver(Connection(), &Before.Timeout, &Before.Interval, &Before.Blanking, &Before.Exposures);
  Before.Kept = true;
  XScreenSaverSelectInput(Connection(), Root(), ScreenSaverNotifyMask);
  return true;
}

void Close() {
  if (!Before.Kept || !IsConnected()) return;
  XSetScreenSaver(Connection(), Before.Timeout, Before.Interval, Before.Blanking, Before.Exposures);
  // A blanking the watcher's timer began would stay until the next input.
  XForceScreenSaver(Connection(), ScreenSaverReset);
  XFlush(Connection());
  Before.Kept = false;
}

int Fd() { return ConnectionFd(); }

void WatchForIdle(std::uint32_t timeoutMs) {
  // The server counts in whole seconds; at least one.
  const int seconds = static_cast<int>(timeoutMs / 1000 > 0 ? timeoutMs / 1000 : 1);
  XSetScreenSaver(Connection(), seconds, 0, DontPreferBlanking, AllowExposures);
  XFlush(Connection());
}

void WatchForActivity() {}

watch::IdleChange Dispatch() {
  Display* display = Connection();
  watch::IdleChange change = watch::IdleChange::Nothing;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != SaverEventBase + ScreenSaverNotify) continue;
    const auto& notify = reinterpret_cast<const XScreenSaverNotifyEvent&>(event);
    const bool idle = notify.state == ScreenSaverOn;
    if (idle == Idle) continue;
    Idle = idle;
    change = idle ? watch::IdleChange::BecameIdle : watch::IdleChange::BecameActive;
  }
  return change;
}

void ReportActivity() {
  XResetScreenSaver(Connection());
  XFlush(Connection());
}

}  // namespace

extern const watch::IdleSourceOps ScreenSaverEventsSource = {
    "mit-screen-saver", "the X server's screen-saver events (MIT-SCREEN-SAVER)", "x11", Open, Fd, WatchForIdle, WatchForActivity,
    Dispatch, ReportActivity, SaverShows, Close,
};

}  // namespace fw::x11
