/*
 * Asks two desktop services over D-Bus whether something inhibits idleness, and passes their
 * release signals on to one callback. A row of the Holds table carries what differs between the
 * two, so query and subscription run the same code for both. The queries block the calling thread;
 * the signals arrive later through the GLib main context. A failure, from no bus to a timed-out
 * call, counts as not held.
 */
#include "framework/linux/watch/desktop_holds.h"

#include <gio/gio.h>

namespace fw::watch {
namespace {

// Applies to each call: with two services and two calls apiece, one query can block for about 8
// seconds at worst.
constexpr int CallTimeoutMs = 2000;
// GsmInhibitorFlag's idle; PowerDevil's PolicyAgent::ChangeScreenSettings.
constexpr guint GnomeIdleFlag = 8;
constexpr guint PlasmaScreenSettings = 4;

struct DesktopHold {
  const char* Who;
  const char* Service;
  const char* Path;
  const char* Interface;
  const char* Method;
  guint Flag;
  const char* ReleasedSignal;
};

const DesktopHold Holds[] = {
    {"GNOME's session manager", "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
     "IsInhibited", GnomeIdleFlag, "InhibitorRemoved"},
    {"Plasma's power management", "org.kde.Solid.PowerManagement.PolicyAgent", "/org/kde/Solid/PowerManagement/PolicyAgent",
     "org.kde.Solid.PowerManagement.PolicyAgent", "HasInhibition", PlasmaScreenSettings, "InhibitionsChanged"},
};

std::function<void()> Released;

// Connected at first use and kept; a failed attempt is kept as null too and is not repeated.
GDBusConnection* SessionBus() {
  static GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  return bus;
}

bool HasOwner(GDBusConnection* bus, const char* name) {
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", name),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, CallTimeoutMs, nullptr,
                                                nullptr);
  if (!reply) return false;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

bool Holding(GDBusConnection* bus, const DesktopHold& hold) {
  // Asked first, and the call below forbids auto-start as well, so that a query does not launch a
  // service that is not running.
  if (!HasOwner(bus, hold.Service)) return false;
  GVariant* reply = g_dbus_connection_call_sync(bus, hold.Service, hold.Path, hold.Interface, hold.Method,
                                                g_variant_new("(u)", hold.Flag), G_VARIANT_TYPE("(b)"),
                                                G_DBUS_CALL_FLAGS_NO_AUTO_START, CallTimeoutMs, nullptr, nullptr);
  if (!reply) return false;
  gboolean held = FALSE;
  g_variant_get(reply, "(b)", &held);
  g_variant_unref(reply);
  return held;
}

// The signal's contents are not read, so the callback must not take it as proof that nothing is
// held any more.
void OnReleased(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*, gpointer) {
  if (Released) Released();
}

}  // namespace

bool DesktopHoldsSaverOff(std::string& who) {
  GDBusConnection* bus = SessionBus();
  if (!bus) return false;
  for (const DesktopHold& hold : Holds) {
    // The first holder in table order wins; who is left untouched when the result is false.
    if (!Holding(bus, hold)) continue;
    who = hold.Who;
    return true;
  }
  return false;
}

void WatchDesktopHolds(std::function<void()> released) {
  Released = std::move(released);
  GDBusConnection* bus = SessionBus();
  if (!bus) return;
  for (const DesktopHold& hold : Holds) {
    g_dbus_connection_signal_subscribe(bus, hold.Service, hold.Interface, hold.ReleasedSignal, hold.Path, nullptr,
                                       G_DBUS_SIGNAL_FLAGS_NONE, OnReleased, nullptr, nullptr);
  }
}

}  // namespace fw::watch
