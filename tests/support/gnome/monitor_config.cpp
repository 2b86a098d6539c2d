// Changes mutter's monitor configuration as its settings panel does,
// through org.gnome.Mutter.DisplayConfig, keeping the rest as it is:
//   monitor_config primary CONNECTOR   its logical monitor the primary
//   monitor_config scale CONNECTOR S   its logical monitor at scale S
// applied persistently (a temporary configuration is taken back when no
// one confirms it). Exit status 0 once mutter took it.
#include <gio/gio.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "mutter_bus.h"

namespace {

// Reads mutter's whole display state, rebuilds its list of logical monitors with one value
// changed, and sends the complete list back in a single call. The state lists a logical monitor's
// members without their modes, while the call wants a mode id beside each connector, so
// CurrentModes first builds that lookup from the physical monitors. The serial read with the state
// goes back with the layout, tying the change to the state it was computed from. Wrong usage exits
// with 2, a failed call or an unknown connector with 1.
constexpr const char* Tool = "monitor_config";
constexpr const char* Service = "org.gnome.Mutter.DisplayConfig";
constexpr const char* Path = "/org/gnome/Mutter/DisplayConfig";
constexpr guint32 Persistent = 2;

// Each monitor's current mode, by connector.
std::map<std::string, std::string> CurrentModes(GVariant* monitors) {
  std::map<std::string, std::string> modes;
  for (gsize i = 0; i < g_variant_n_children(monitors); ++i) {
    GVariant* monitor = g_variant_get_child_value(monitors, i);
    const char* connector = nullptr;
    // The & in the format borrows the string from the variant instead of copying it, so connector
    // and id hold only while their variants do; the map takes its own copies before the unrefs.
    g_variant_get_child(monitor, 0, "(&ssss)", &connector, nullptr, nullptr, nullptr);
    GVariant* list = g_variant_get_child_value(monitor, 1);
    for (gsize m = 0; m < g_variant_n_children(list); ++m) {
      GVariant* mode = g_variant_get_child_value(list, m);
      const char* id = nullptr;
      GVariant* properties = nullptr;
      g_variant_get(mode, "(&siiddad@a{sv})", &id, nullptr, nullptr, nullptr, nullptr, nullptr, &properties);
      gboolean current = FALSE;
      // A successful lookup only says the property is present, so its value is tested too. A
      // monitor with no current mode gets no entry in the map.
      if (g_variant_lookup(properties, "is-current", "b", &current) && current) modes[connector] = id;
      g_variant_unref(properties);
      g_variant_unref(mode);
    }
    g_variant_unref(list);
    g_variant_unref(monitor);
  }
  return modes;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string change = argc >= 3 ? argv[1] : "";
  if (!((change == "primary" && argc == 3) || (change == "scale" && argc == 4))) {
    std::fprintf(stderr, "usage: %s primary CONNECTOR | scale CONNECTOR SCALE\n", Tool);
    return 2;
  }
  const std::string target = argv[2];
  GDBusConnection* bus = mutter_bus::SessionBus(Tool);
  if (!bus) return 1;
  GVariant* state = mutter_bus::Call(bus, Tool, Service, Path, Service, "GetCurrentState", nullptr);
  if (!state) return 1;
  guint32 serial = 0;
  g_variant_get_child(state, 0, "u", &serial);
  GVariant* monitors = g_variant_get_child_value(state, 1);
  GVariant* logical = g_variant_get_child_value(state, 2);
  const std::map<std::string, std::string> modes = CurrentModes(monitors);

  GVariantBuilder layout;
  g_variant_builder_init(&layout, G_VARIANT_TYPE("a(iiduba(ssa{sv}))"));
  bool found = false;
  for (gsize i = 0; i < g_variant_n_children(logical); ++i) {
    GVariant* entry = g_variant_get_child_value(logical, i);
    gint32 x = 0, y = 0;
    double scale = 1;
    guint32 transform = 0;
    gboolean primary = FALSE;
    GVariant* members = nullptr;
    g_variant_get(entry, "(iidub@a(ssss)@a{sv})", &x, &y, &scale, &transform, &primary, &members, nullptr);
    GVariantBuilder assigned;
    g_variant_builder_init(&assigned, G_VARIANT_TYPE("a(ssa{sv})"));
    bool holds = false;
    for (gsize m = 0; m < g_variant_n_children(members); ++m) {
      const char* connector = nullptr;
      g_variant_get_child(members, m, "(&ssss)", &connector, nullptr, nullptr, nullptr);
      // A mirrored logical monitor has several members; one match makes the whole group the
      // target.
      holds = holds || target == connector;
      const auto mode = modes.find(connector);
      g_variant_builder_add(&assigned, "(ss@a{sv})", connector, mode == modes.end() ? "" : mode->second.c_str(),
                            g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0));
    }
    found = found || holds;
    // Written for every entry, not just the target: with A primary and B named, A becomes FALSE
    // and B TRUE in the same list, so one primary remains.
    if (change == "primary") primary = holds;
    if (change == "scale" && holds) scale = std::atof(argv[3]);
    // Collecting a builder through an "a" format ends it and takes its contents, so neither
    // assigned nor layout needs freeing.
    g_variant_builder_add(&layout, "(iiduba(ssa{sv}))", x, y, scale, transform, primary, &assigned);
    g_variant_unref(members);
    g_variant_unref(entry);
  }
  // Checked before anything is sent, so an unknown connector leaves the configuration untouched.
  if (!found) {
    std::fprintf(stderr, "%s: no monitor %s\n", Tool, target.c_str());
    return 1;
  }
  GVariant* applied =
      mutter_bus::Call(bus, Tool, Service, Path, Service, "ApplyMonitorsConfig",
                       g_variant_new("(uua(iiduba(ssa{sv}))@a{sv})", serial, Persistent, &layout,
                                     g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0)));
  if (!applied) return 1;
  g_variant_unref(applied);
  g_variant_unref(logical);
  g_variant_unref(monitors);
  g_variant_unref(state);
  return 0;
}
