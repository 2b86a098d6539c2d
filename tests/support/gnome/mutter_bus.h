// The session bus calls the GNOME test tools make to mutter: one method
// call that waits at most a few seconds and says on stderr what failed.
#pragma once

#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace mutter_bus {

inline constexpr int CallTimeoutMs = 5000;

// The reply, or nullptr after one line on stderr naming TOOL and METHOD.
inline GVariant* Call(GDBusConnection* bus, const char* tool, const char* service, const char* path,
                      const char* interface, const char* method, GVariant* arguments) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, service, path, interface, method, arguments, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, CallTimeoutMs, nullptr, &error);
  if (!reply) {
    std::fprintf(stderr, "%s: %s: %s\n", tool, method, error ? error->message : "no reply");
    if (error) g_error_free(error);
  }
  return reply;
}

// The object path a call answers with, as "(o)"; empty on failure.
inline std::string CallForPath(GDBusConnection* bus, const char* tool, const char* service, const char* path,
                               const char* interface, const char* method, GVariant* arguments) {
  GVariant* reply = Call(bus, tool, service, path, interface, method, arguments);
  if (!reply) return {};
  const char* object = nullptr;
  g_variant_get(reply, "(&o)", &object);
  std::string result = object;
  g_variant_unref(reply);
  return result;
}

inline GDBusConnection* SessionBus(const char* tool) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    std::fprintf(stderr, "%s: no session bus: %s\n", tool, error ? error->message : "");
    if (error) g_error_free(error);
  }
  return bus;
}

}  // namespace mutter_bus
