// The X server's idle counter as the watcher's idle source: the SYNC
// extension's IDLETIME system counter, the milliseconds since the last
// input, with one alarm at the timeout and one that fires when the
// counter falls back (input), so that the server wakes the watcher and
// nothing polls. XResetScreenSaver, which video players call, sets the
// counter back to 0 too, so they hold the saver off as they mean to.
#include <cstring>

#include "framework/linux/watch/idle_source.h"
#include "framework/x11/display.h"
#include "framework/x11/saver_presence.h"
#include "framework/x11/xlib.h"
#include <X11/extensions/sync.h>

namespace fw::x11 {
namespace {

int SyncEventBase = 0;
XSyncCounter IdleCounter = None;
XSyncAlarm IdleAlarm = None;
XSyncAlarm ActivityAlarm = None;
std::uint32_t TimeoutMs = 0;

bool Open(std::string& missing) {
  Display* display = Connection();
  int errorBase = 0, major = 0, minor = 0;
  if (!XSyncQueryExtension(display, &SyncEventBase, &errorBase) || !XSyncInitialize(display, &major, &minor)) {
    missing = "the X server has no SYNC extension";
    return false;
  }
  int count = 0;
  XSyncSystemCounter* counters = XSyncListSystemCounters(display, &count);
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(counters[i].name, "IDLETIME") == 0) IdleCounter = counters[i].counter;
  }
  if (counters) XSyncFreeSystemCounterList(counters);
  if (IdleCounter == None) missing = "the X server's SYNC extension has no IDLETIME counter";
  return IdleCounter != None;
}

int Fd() { return ConnectionFd(); }

// An alarm that fires once when the counter compares so with the value.
// A comparison (not a transition) fires also when it already holds as the
// alarm is set: a timeout shortened below the idle time so far counts.
void SetAlarm(XSyncAlarm& alarm, XSyncTestType test, std::int64_t value) {
  XSyncAlarmAttributes attributes{};
  attributes.trigger.counter = IdleCounter;
  attributes.trigger.value_type = XSyncAbsolute;
  attributes.trigger.test_type = test;
  XSyncIntsToValue(&attributes.trigger.wait_value, static_cast<unsigned>(value & 0xFFFFFFFF),
                   static_cast<int>(value >> 32));
  XSyncIntToValue(&attributes.delta, 0);
  attributes.events = True;
  const unsigned long flags =
      XSyncCACounter | XSyncCAValueType | XSyncCATestType | XSyncCAValue | XSyncCADelta | XSyncCAEvents;
  if (alarm == None) {
    alarm = XSyncCreateAlarm(Connection(), flags, &attributes);
  } else {
    XSyncChangeAlarm(Connection(), alarm, flags, &attributes);
  }
  XFlush(Connection());
}

// Only one alarm is live at a time, so that an event of the other one,
// set earlier, cannot be taken for the change now watched for.
void Disarm(XSyncAlarm& alarm) {
  if (alarm == None) return;
  XSyncDestroyAlarm(Connection(), alarm);
  alarm = None;
}

void WatchForIdle(std::uint32_t timeoutMs) {
  TimeoutMs = timeoutMs;
  Disarm(ActivityAlarm);
  SetAlarm(IdleAlarm, XSyncPositiveComparison, timeoutMs);
}

void WatchForActivity() {
  Disarm(IdleAlarm);
  // Below the time already idle: only input takes the counter there.
  SetAlarm(ActivityAlarm, XSyncNegativeComparison, TimeoutMs > 0 ? TimeoutMs - 1 : 0);
}

watch::IdleChange Dispatch() {
  Display* display = Connection();
  watch::IdleChange change = watch::IdleChange::Nothing;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != SyncEventBase + XSyncAlarmNotify) continue;
    const auto& notify = reinterpret_cast<const XSyncAlarmNotifyEvent&>(event);
    if (notify.state == XSyncAlarmDestroyed) continue;
    if (IdleAlarm != None && notify.alarm == IdleAlarm) change = watch::IdleChange::BecameIdle;
    if (ActivityAlarm != None && notify.alarm == ActivityAlarm) change = watch::IdleChange::BecameActive;
  }
  return change;
}

void ReportActivity() {
  XResetScreenSaver(Connection());
  XFlush(Connection());
}

}  // namespace

extern const watch::IdleSourceOps IdleCounterSource = {
    "sync", "the X server's idle counter (SYNC IDLETIME)", "x11", Open, Fd, WatchForIdle, WatchForActivity, Dispatch,
    ReportActivity, SaverShows,
};

}  // namespace fw::x11
