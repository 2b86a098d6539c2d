// GNOME's idle monitor as the watcher's idle source, where mutter offers
// no Wayland idle protocol: org.gnome.Mutter.IdleMonitor on the session
// bus, an idle watch at the timeout and a user-active watch once idle,
// each told by WatchFired. mutter holds the idle watch back while the
// session holds an idle inhibitor (org.gnome.SessionManager.Inhibit, and
// org.freedesktop.ScreenSaver.Inhibit through gnome-settings-daemon),
// which its GetIdletime ignores. The signals come on the main loop; a
// pipe carries them to the watcher's descriptor. mutter leaving the bus
// is the compositor gone: the watcher ends with status 1.
#include <fcntl.h>
#include <gio/gio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "framework/linux/watch/idle_source.h"
#include "framework/program.h"
#include "framework/wayland/idle_changes.h"
#include "framework/wayland/saver_presence.h"

namespace fw::wayland {
namespace {

constexpr const char* Service = "org.gnome.Mutter.IdleMonitor";
constexpr const char* Path = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* Interface = "org.gnome.Mutter.IdleMonitor";
constexpr int CallTimeoutMs = 2000;

GDBusConnection* Bus = nullptr;
int Pipe[2] = {-1, -1};
IdleChanges Changes;
guint IdleWatch = 0;
std::uint32_t IdleWatchMs = 0;
guint ActiveWatch = 0;

// The watch's id, 0 when the call failed.
guint CallForWatch(const char* method, GVariant* parameters) {
  GVariant* reply = g_dbus_connection_call_sync(Bus, Service, Path, Interface, method, parameters, G_VARIANT_TYPE("(u)"),
                                                G_DBUS_CALL_FLAGS_NO_AUTO_START, CallTimeoutMs, nullptr, nullptr);
  if (!reply) return 0;
  guint id = 0;
  g_variant_get(reply, "(u)", &id);
  g_variant_unref(reply);
  return id;
}

void RemoveWatch(guint& id) {
  if (id == 0) return;
  g_dbus_connection_call(Bus, Service, Path, Interface, "RemoveWatch", g_variant_new("(u)", id), nullptr,
                         G_DBUS_CALL_FLAGS_NO_AUTO_START, CallTimeoutMs, nullptr, nullptr, nullptr);
  id = 0;
}

void Tell(watch::IdleChange change) {
  Changes.Push(change);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(Pipe[1], &byte, 1);
}

void OnWatchFired(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                  gpointer) {
  guint id = 0;
  g_variant_get(parameters, "(u)", &id);
  if (id != 0 && id == IdleWatch && !Changes.IdleNow()) Tell(watch::IdleChange::BecameIdle);
  if (id != 0 && id == ActiveWatch) {
    ActiveWatch = 0;
    if (Changes.IdleNow()) Tell(watch::IdleChange::BecameActive);
  }
}

void OnMonitorGone(GDBusConnection*, const gchar*, gpointer) {
  std::fprintf(stderr, "%s: GNOME's idle monitor left the session bus: the display is gone\n", ProgramName());
  std::fflush(stderr);
  std::exit(1);
}

bool Open(std::string& missing) {
  Bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!Bus) {
    missing = "no session bus for org.gnome.Mutter.IdleMonitor";
    return false;
  }
  GVariant* idle = g_dbus_connection_call_sync(Bus, Service, Path, Interface, "GetIdletime", nullptr,
                                               G_VARIANT_TYPE("(t)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, CallTimeoutMs,
                                               nullptr, nullptr);
  if (!idle) {
    missing = "nobody offers org.gnome.Mutter.IdleMonitor on the session bus";
    return false;
  }
  g_variant_unref(idle);
  if (pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    missing = "no pipe for the idle monitor's signals";
    return false;
  }
  g_dbus_connection_signal_subscribe(Bus, Service, Interface, "WatchFired", Path, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                     OnWatchFired, nullptr, nullptr);
  g_bus_watch_name_on_connection(Bus, Service, G_BUS_NAME_WATCHER_FLAGS_NONE, nullptr, OnMonitorGone, nullptr,
                                 nullptr);
  g_dbus_connection_set_exit_on_close(Bus, FALSE);
  g_signal_connect(Bus, "closed", G_CALLBACK(+[](GDBusConnection*, gboolean, GError*, gpointer) {
                     OnMonitorGone(nullptr, nullptr, nullptr);
                   }),
                   nullptr);
  return true;
}

int Fd() { return Pipe[0]; }

void AddIdleWatch(std::uint32_t timeoutMs) {
  RemoveWatch(IdleWatch);
  IdleWatchMs = timeoutMs;
  IdleWatch = CallForWatch("AddIdleWatch", g_variant_new("(t)", static_cast<guint64>(timeoutMs)));
}

// The idle watch fires at every idle period: a new one only for a new timeout.
void WatchForIdle(std::uint32_t timeoutMs) {
  if (IdleWatch == 0 || timeoutMs != IdleWatchMs) AddIdleWatch(timeoutMs);
}

void WatchForActivity() {
  if (ActiveWatch == 0) ActiveWatch = CallForWatch("AddUserActiveWatch", nullptr);
}

watch::IdleChange Dispatch() {
  char bytes[64];
  while (read(Pipe[0], bytes, sizeof bytes) > 0) {
  }
  return Changes.Take();
}

// mutter's idle time cannot be set back from here (ResetIdletime is for
// its own tests): the user counts as active, and a new idle watch fires
// once the idle time reaches the timeout, at once when it already has.
void ReportActivity() {
  if (!Changes.IdleNow()) return;
  RemoveWatch(ActiveWatch);
  Tell(watch::IdleChange::BecameActive);
  AddIdleWatch(IdleWatchMs);
}

bool SaverShowing() { return SaverShows(); }

}  // namespace

extern const watch::IdleSourceOps MutterIdleMonitorSource = {
    "mutter-idle-monitor", "GNOME's idle monitor (org.gnome.Mutter.IdleMonitor)", "wayland", Open, Fd, WatchForIdle,
    WatchForActivity, Dispatch, ReportActivity, SaverShowing,
};

}  // namespace fw::wayland
