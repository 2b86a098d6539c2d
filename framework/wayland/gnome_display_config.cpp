/*
 * Asks the desktop for its display state once over D-Bus and gives the outputs the connector name
 * found there. NameGnomePrimary makes the blocking call and owns the reply; PrimaryConnector
 * borrows it and walks down to the name. The reply's type is checked before a child is read, since
 * the GVariant getters rely on a matching format.
 */
#include "framework/wayland/gnome_display_config.h"

#include <cstdlib>

namespace fw::wayland {
namespace {

constexpr const char* Service = "org.gnome.Mutter.DisplayConfig";
constexpr const char* Path = "/org/gnome/Mutter/DisplayConfig";
constexpr const char* StateType = "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})";

// Only a bus the session names: GLib would otherwise try to launch one.
bool SessionBusNamed() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS);
}

}  // namespace

std::string PrimaryConnector(GVariant* state) {
  if (!state || !g_variant_is_of_type(state, G_VARIANT_TYPE(StateType))) return {};
  GVariant* logical = g_variant_get_child_value(state, 2);
  std::string connector;
  for (gsize i = 0; i < g_variant_n_children(logical) && connector.empty(); ++i) {
    gboolean primary = FALSE;
    GVariant* monitors = nullptr;
    // The @ hands back monitors as a new reference, released at the end of the pass; a null
    // pointer skips its field.
    g_variant_get_child(logical, i, "(iidub@a(ssss)@a{sv})", nullptr, nullptr, nullptr, nullptr, &primary, &monitors,
                        nullptr);
    // A logical monitor of several (mirrored) monitors: the first names it.
    if (primary && g_variant_n_children(monitors) > 0) {
      const char* name = nullptr;
      // &s points into the variant's own data, so the name is copied into connector before
      // monitors is released.
      g_variant_get_child(monitors, 0, "(&ssss)", &name, nullptr, nullptr, nullptr);
      connector = name;
    }
    g_variant_unref(monitors);
  }
  g_variant_unref(logical);
  return connector;
}

void NameGnomePrimary(Outputs& outputs) {
  if (!SessionBusNamed()) return;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return;
  // A reply of another type also comes back as null, because the expected type is passed along.
  GVariant* state = g_dbus_connection_call_sync(bus, Service, Path, Service, "GetCurrentState", nullptr,
                                                G_VARIANT_TYPE(StateType), G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                GnomeCallTimeoutMs, nullptr, nullptr);
  // None: not GNOME, or mutter did not answer in time.
  if (state) {
    outputs.NamePrimary(PrimaryConnector(state));
    g_variant_unref(state);
  }
  g_object_unref(bus);
}

}  // namespace fw::wayland
