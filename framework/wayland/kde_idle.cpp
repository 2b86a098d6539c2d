// org_kde_kwin_idle (sway 1.7, KWin) as the watcher's idle source: one
// timeout object, which says idle and later resumed; sway holds idle back
// while a surface holds an idle inhibitor. Its simulate_user_activity
// counts as input, as SimulateUserActivity asks.
#include "framework/linux/watch/idle_source.h"
#include "framework/wayland/idle_changes.h"
#include "framework/wayland/idle_connection.h"
#include "framework/wayland/saver_presence.h"

namespace fw::wayland {
namespace {

org_kde_kwin_idle_timeout* Timeout = nullptr;
std::uint32_t TimeoutMs = 0;
IdleChanges Changes;

void Idle(void*, org_kde_kwin_idle_timeout*) { Changes.Push(watch::IdleChange::BecameIdle); }
void Resumed(void*, org_kde_kwin_idle_timeout*) { Changes.Push(watch::IdleChange::BecameActive); }
const org_kde_kwin_idle_timeout_listener TimeoutListener = {Idle, Resumed};

bool Open(std::string& missing) {
  if (!OpenIdleConnection(missing)) return false;
  if (!IdleBound().KdeIdle) missing = "the Wayland compositor has no org_kde_kwin_idle";
  return IdleBound().KdeIdle != nullptr;
}

void WatchForIdle(std::uint32_t timeoutMs) {
  if (Timeout && timeoutMs == TimeoutMs) return;
  if (Timeout) org_kde_kwin_idle_timeout_release(Timeout);
  Changes.Forget();
  TimeoutMs = timeoutMs;
  Timeout = org_kde_kwin_idle_get_idle_timeout(IdleBound().KdeIdle, IdleBound().Seat, timeoutMs);
  org_kde_kwin_idle_timeout_add_listener(Timeout, &TimeoutListener, nullptr);
  PumpIdleConnection();
}

void WatchForActivity() {}

watch::IdleChange Dispatch() {
  PumpIdleConnection();
  return Changes.Take();
}

void ReportActivity() {
  if (Timeout) org_kde_kwin_idle_timeout_simulate_user_activity(Timeout);
  PumpIdleConnection();
}

bool SaverShowing() {
  RoundtripIdleConnection();
  return SaverShows();
}

int Fd() { return IdleConnectionFd(); }

}  // namespace

extern const watch::IdleSourceOps KdeIdleSource = {
    "kde-idle", "the compositor's idle timeouts (org_kde_kwin_idle)", "wayland", Open, Fd, WatchForIdle,
    WatchForActivity, Dispatch, ReportActivity, SaverShowing,
};

}  // namespace fw::wayland
