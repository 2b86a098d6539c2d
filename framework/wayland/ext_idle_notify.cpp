// ext_idle_notifier_v1 (KWin) as the watcher's idle source: one
// notification at the timeout, which says idled and later resumed. The
// compositor holds idled back while a surface holds an idle inhibitor.
// The protocol has no way to count as input, so SimulateUserActivity
// replaces the notification: its timeout counts from its making.
#include "framework/linux/watch/idle_source.h"
#include "framework/wayland/idle_changes.h"
#include "framework/wayland/idle_connection.h"
#include "framework/wayland/saver_presence.h"

namespace fw::wayland {
namespace {

ext_idle_notification_v1* Notification = nullptr;
std::uint32_t NotifiedMs = 0;
IdleChanges Changes;

void Idled(void*, ext_idle_notification_v1*) { Changes.Push(watch::IdleChange::BecameIdle); }
void Resumed(void*, ext_idle_notification_v1*) { Changes.Push(watch::IdleChange::BecameActive); }
const ext_idle_notification_v1_listener NotificationListener = {Idled, Resumed};

bool Open(std::string& missing) {
  if (!OpenIdleConnection(missing)) return false;
  if (!IdleBound().ExtNotifier) missing = "the Wayland compositor has no ext_idle_notifier_v1";
  return IdleBound().ExtNotifier != nullptr;
}

void Notify(std::uint32_t timeoutMs) {
  if (Notification) ext_idle_notification_v1_destroy(Notification);
  Changes.Forget();
  NotifiedMs = timeoutMs;
  Notification = ext_idle_notifier_v1_get_idle_notification(IdleBound().ExtNotifier, timeoutMs, IdleBound().Seat);
  ext_idle_notification_v1_add_listener(Notification, &NotificationListener, nullptr);
  PumpIdleConnection();
}

// The one notification tells resumed too: a new one only for a new timeout.
void WatchForIdle(std::uint32_t timeoutMs) {
  if (!Notification || timeoutMs != NotifiedMs) Notify(timeoutMs);
}

void WatchForActivity() {}

watch::IdleChange Dispatch() {
  PumpIdleConnection();
  return Changes.Take();
}

void ReportActivity() {
  const bool wasIdle = Changes.IdleNow();
  Notify(NotifiedMs);
  if (wasIdle) Changes.Push(watch::IdleChange::BecameActive);
}

bool SaverShowing() {
  RoundtripIdleConnection();
  return SaverShows();
}

int Fd() { return IdleConnectionFd(); }

}  // namespace

extern const watch::IdleSourceOps ExtIdleNotifySource = {
    "ext-idle-notify", "the compositor's idle notifications (ext_idle_notifier_v1)", "wayland", Open, Fd, WatchForIdle,
    WatchForActivity, Dispatch, ReportActivity, SaverShowing,
};

}  // namespace fw::wayland
