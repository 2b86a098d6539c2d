/*
 * Implements a D-Bus object that records who inhibits the saver and answers questions about it
 * through the hooks its starter supplied. One process-wide Service holds the connection, the
 * inhibitors and a name watch for each caller with cookies; method calls, vanished callers and
 * loss of the bus name change that state from the GLib main loop. Each such change compares
 * emptiness before and after, so the starter hears of the first inhibitor coming and the last one
 * going, not of those between. Hooks are stored before the objects are registered, and the objects
 * are registered before the name is requested.
 */
#include "framework/linux/watch/screensaver_service.h"

#include <gio/gio.h>

#include <cstdlib>
#include <map>

namespace fw::watch {
namespace {

constexpr const char* BusName = "org.freedesktop.ScreenSaver";
constexpr const char* Paths[] = {"/org/freedesktop/ScreenSaver", "/ScreenSaver"};

constexpr const char* InterfaceXml = R"(<node>
  <interface name="org.freedesktop.ScreenSaver">
    <method name="Inhibit">
      <arg type="s" name="application_name" direction="in"/>
      <arg type="s" name="reason_for_inhibit" direction="in"/>
      <arg type="u" name="cookie" direction="out"/>
    </method>
    <method name="UnInhibit">
      <arg type="u" name="cookie" direction="in"/>
    </method>
    <method name="SimulateUserActivity"/>
    <method name="GetActive">
      <arg type="b" name="active" direction="out"/>
    </method>
    <method name="GetActiveTime">
      <arg type="u" name="seconds" direction="out"/>
    </method>
    <signal name="ActiveChanged">
      <arg type="b" name="active"/>
    </signal>
  </interface>
</node>)";

struct Service {
  ServiceHooks Hooks;
  GDBusConnection* Bus = nullptr;
  GDBusNodeInfo* Node = nullptr;
  InhibitorSet Inhibitors;
  // Several cookies of one caller share one watch, which is dropped when the last of them goes.
  std::map<std::string, guint> SenderWatches;  // a name watch a caller holding cookies
  bool Owned = false;
};

// Allocated once and not freed, so it outlives callbacks that run late in the process.
Service& TheService() {
  static Service* service = new Service;
  return *service;
}

// Takes the emptiness from before the change: going from 0 to 1 inhibitors or from 1 to 0 calls
// the hook, while 1 to 2 does not.
void Changed(bool wasEmpty) {
  Service& service = TheService();
  if (wasEmpty != service.Inhibitors.Empty() && service.Hooks.InhibitorsChanged) service.Hooks.InhibitorsChanged();
}

void ForgetSenderWatch(const std::string& sender) {
  Service& service = TheService();
  const auto found = service.SenderWatches.find(sender);
  if (found == service.SenderWatches.end()) return;
  g_bus_unwatch_name(found->second);
  service.SenderWatches.erase(found);
}

void OnSenderVanished(GDBusConnection*, const gchar* name, gpointer) {
  Service& service = TheService();
  const bool wasEmpty = service.Inhibitors.Empty();
  service.Inhibitors.RemoveSender(name);
  ForgetSenderWatch(name);
  Changed(wasEmpty);
}

// GLib checks the method and its argument types against the registered interface before calling
// this. Each branch answers the invocation exactly once, as it must, since answering also gives up
// the invocation.
void OnMethodCall(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*, const gchar* method,
                  GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  Service& service = TheService();
  const std::string caller = sender ? sender : "";
  if (g_strcmp0(method, "Inhibit") == 0) {
    const gchar* application = nullptr;
    const gchar* reason = nullptr;
    g_variant_get(parameters, "(&s&s)", &application, &reason);
    const bool wasEmpty = service.Inhibitors.Empty();
    // Added before the watch is set, so that a caller found to be gone already has its inhibitor
    // there for OnSenderVanished to remove.
    const std::uint32_t cookie = service.Inhibitors.Add(caller, application, reason);
    if (!service.SenderWatches.contains(caller)) {
      // Called at once when the caller is already gone.
      service.SenderWatches[caller] = g_bus_watch_name_on_connection(bus, caller.c_str(), G_BUS_NAME_WATCHER_FLAGS_NONE,
                                                                     nullptr, OnSenderVanished, nullptr, nullptr);
    }
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", cookie));
    Changed(wasEmpty);
  } else if (g_strcmp0(method, "UnInhibit") == 0) {
    guint32 cookie = 0;
    g_variant_get(parameters, "(u)", &cookie);
    const bool wasEmpty = service.Inhibitors.Empty();
    // An unknown cookie, or one that another caller holds, gives an error and leaves the state as
    // it was.
    if (!service.Inhibitors.Remove(caller, cookie)) {
      g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.InvalidArgs",
                                                 "no inhibitor of this caller has that cookie");
      return;
    }
    // A caller with cookies 4 and 5 that gives back 4 is still watched, because 5 must go if it
    // leaves the bus.
    if (!service.Inhibitors.HoldsAny(caller)) ForgetSenderWatch(caller);
    g_dbus_method_invocation_return_value(invocation, nullptr);
    Changed(wasEmpty);
  } else if (g_strcmp0(method, "SimulateUserActivity") == 0) {
    g_dbus_method_invocation_return_value(invocation, nullptr);
    if (service.Hooks.UserActivity) service.Hooks.UserActivity();
  } else if (g_strcmp0(method, "GetActive") == 0) {
    const bool active = service.Hooks.SaverActive && service.Hooks.SaverActive();
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", active));
  } else if (g_strcmp0(method, "GetActiveTime") == 0) {
    const std::uint32_t seconds = service.Hooks.SaverActiveSeconds ? service.Hooks.SaverActiveSeconds() : 0;
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", seconds));
  } else {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod", method);
  }
}

const GDBusInterfaceVTable VTable = {OnMethodCall, nullptr, nullptr, {}};

void Note(const std::string& line) {
  if (TheService().Hooks.Note) TheService().Hooks.Note(line);
}

void OnNameAcquired(GDBusConnection*, const gchar*, gpointer) {
  TheService().Owned = true;
  Note("serving org.freedesktop.ScreenSaver on the session bus");
}

// Another owner (a desktop's own) answers the callers: its inhibitors are
// its business, and ours are dropped.
void OnNameLost(GDBusConnection*, const gchar*, gpointer) {
  Service& service = TheService();
  // Owned still has its old value here: true means the name was held and is now lost, while false
  // with no inhibitors means it was not held.
  if (service.Owned || !service.Inhibitors.Empty()) Note("org.freedesktop.ScreenSaver lost to another owner");
  else Note("org.freedesktop.ScreenSaver has another owner: its inhibitors are its own");
  service.Owned = false;
  const bool wasEmpty = service.Inhibitors.Empty();
  // Walks a copy, because RemoveSender erases from the list itself. A sender with two inhibitors
  // comes up twice, and the second time there is nothing left to remove.
  for (const Inhibitor& held : std::vector<Inhibitor>(service.Inhibitors.All())) {
    service.Inhibitors.RemoveSender(held.Sender);
    ForgetSenderWatch(held.Sender);
  }
  Changed(wasEmpty);
}

// GLib would start a bus of its own (dbus-launch) when none is set; a
// watcher must not leave one behind.
bool SessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  // The usual socket of a user's bus, which GLib also finds without the variable.
  const std::string socket = std::string(g_get_user_runtime_dir()) + "/bus";
  return g_file_test(socket.c_str(), G_FILE_TEST_EXISTS);
}

}  // namespace

std::string StartScreenSaverService(ServiceHooks hooks) {
  Service& service = TheService();
  service.Hooks = std::move(hooks);
  if (!SessionBusKnown()) return "no session bus: programs cannot hold the saver off through org.freedesktop.ScreenSaver";
  GError* error = nullptr;
  service.Bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!service.Bus) {
    std::string line = std::string("no session bus (") + (error ? error->message : "unknown") +
                       "): programs cannot hold the saver off through org.freedesktop.ScreenSaver";
    g_clear_error(&error);
    return line;
  }
  // The watcher ends the process itself, with its own status.
  g_dbus_connection_set_exit_on_close(service.Bus, FALSE);
  service.Node = g_dbus_node_info_new_for_xml(InterfaceXml, nullptr);
  for (const char* path : Paths) {
    g_dbus_connection_register_object(service.Bus, path, service.Node->interfaces[0], &VTable, nullptr, nullptr,
                                      nullptr);
  }
  // The answer comes later through the main loop. With DO_NOT_QUEUE a name that is owned elsewhere
  // is reported as lost, not waited for.
  g_bus_own_name_on_connection(service.Bus, BusName, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE, OnNameAcquired, OnNameLost,
                               nullptr, nullptr);
  return "asking for org.freedesktop.ScreenSaver on the session bus";
}

bool InhibitorsHeld() { return !TheService().Inhibitors.Empty(); }

void AnnounceSaverActive(bool active) {
  Service& service = TheService();
  // Silent without the name, so that listeners do not hear of a saver from someone other than the
  // name's owner.
  if (!service.Bus || !service.Owned) return;
  for (const char* path : Paths) {
    // Each path gets a fresh variant, because the emission consumes it. BusName serves as the
    // interface name too.
    g_dbus_connection_emit_signal(service.Bus, nullptr, path, BusName, "ActiveChanged", g_variant_new("(b)", active),
                                  nullptr);
  }
}

}  // namespace fw::watch
