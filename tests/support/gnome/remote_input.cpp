// A pointer and a keyboard on mutter (and gnome-shell), through its
// remote desktop session on the session bus, driven by the tests' input
// lines (tests/support/input_lines.h). A move's layout size is not needed:
// mutter places the pointer on the monitor there, through a screen cast
// of each monitor linked to the session, as absolute motion asks.
// The session, and its devices, live as long as this program. Mutter
// makes the devices at their first event: one Shift and one motion are
// sent before "ready".
#include <gio/gio.h>
#include <linux/input-event-codes.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "mutter_bus.h"
#include "tests/support/input_lines.h"

namespace {

constexpr const char* Tool = "remote_input";
constexpr const char* Service = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* SessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr const char* CastService = "org.gnome.Mutter.ScreenCast";
// Mutter hands the events to its input thread after it answers: the
// time they take to reach the clients.
constexpr auto SettleTime = std::chrono::milliseconds(50);

// The monitors' connectors, from the display configuration.
std::vector<std::string> Connectors(GDBusConnection* bus) {
  std::vector<std::string> connectors;
  GVariant* state = mutter_bus::Call(bus, Tool, "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                                     "org.gnome.Mutter.DisplayConfig", "GetCurrentState", nullptr);
  if (!state) return connectors;
  GVariant* monitors = g_variant_get_child_value(state, 1);
  for (gsize i = 0; i < g_variant_n_children(monitors); ++i) {
    GVariant* monitor = g_variant_get_child_value(monitors, i);
    const char* connector = nullptr;
    g_variant_get_child(monitor, 0, "(&ssss)", &connector, nullptr, nullptr, nullptr);
    connectors.emplace_back(connector);
    g_variant_unref(monitor);
  }
  g_variant_unref(monitors);
  g_variant_unref(state);
  return connectors;
}

// One monitor's cast: the stream's object path and the monitor's place.
struct Stream {
  std::string Path;
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// The place mutter gives a started stream, in the layout's coordinates.
bool ReadPlace(GDBusConnection* bus, Stream& stream) {
  GVariant* reply =
      mutter_bus::Call(bus, Tool, CastService, stream.Path.c_str(), "org.freedesktop.DBus.Properties", "Get",
                       g_variant_new("(ss)", "org.gnome.Mutter.ScreenCast.Stream", "Parameters"));
  if (!reply) return false;
  GVariant* boxed = nullptr;
  g_variant_get(reply, "(v)", &boxed);
  const bool placed = g_variant_lookup(boxed, "position", "(ii)", &stream.X, &stream.Y) &&
                      g_variant_lookup(boxed, "size", "(ii)", &stream.Width, &stream.Height);
  g_variant_unref(boxed);
  g_variant_unref(reply);
  return placed;
}

class Session final : public input_lines::Seat {
 public:
  Session(GDBusConnection* bus, std::string path) : bus_(bus), path_(std::move(path)) {}

  // A screen cast of every monitor, linked to this session.
  bool Cast() {
    GVariant* id = mutter_bus::Call(bus_, Tool, Service, path_.c_str(), "org.freedesktop.DBus.Properties", "Get",
                                    g_variant_new("(ss)", SessionInterface, "SessionId"));
    if (!id) return false;
    GVariant* boxed = nullptr;
    g_variant_get(id, "(v)", &boxed);
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&options, "{sv}", "remote-desktop-session-id", boxed);
    g_variant_unref(id);
    const std::string cast =
        mutter_bus::CallForPath(bus_, Tool, CastService, "/org/gnome/Mutter/ScreenCast", "org.gnome.Mutter.ScreenCast",
                                "CreateSession", g_variant_new("(a{sv})", &options));
    if (cast.empty()) return false;
    for (const std::string& connector : Connectors(bus_)) {
      Stream stream;
      stream.Path =
          mutter_bus::CallForPath(bus_, Tool, CastService, cast.c_str(), "org.gnome.Mutter.ScreenCast.Session",
                                  "RecordMonitor", g_variant_new_parsed("(%s, @a{sv} {})", connector.c_str()));
      if (stream.Path.empty()) return false;
      streams_.push_back(stream);
    }
    return !streams_.empty();
  }

  bool Notify(const char* method, GVariant* arguments) {
    GVariant* reply = mutter_bus::Call(bus_, Tool, Service, path_.c_str(), SessionInterface, method, arguments);
    if (!reply) return false;
    g_variant_unref(reply);
    return true;
  }
  bool Key(std::uint32_t code, bool press) override {
    return Notify("NotifyKeyboardKeycode", g_variant_new("(ub)", code, press));
  }
  bool Move(int x, int y, int, int) override { return MoveTo(x, y); }
  bool Button(std::uint32_t code, bool press) override {
    return Notify("NotifyPointerButton", g_variant_new("(ib)", static_cast<std::int32_t>(code), press));
  }
  bool Wheel(int steps) override {
    return Notify("NotifyPointerAxisDiscrete", g_variant_new("(ui)", 0u, steps));  // vertical
  }
  // Mutter hands the events to its input thread after it answers.
  bool Settle() override {
    std::this_thread::sleep_for(SettleTime);
    return true;
  }
  bool MoveBy(double dx, double dy) { return Notify("NotifyPointerMotionRelative", g_variant_new("(dd)", dx, dy)); }
  // Monitors move while the tests run: their places are read anew.
  bool MoveTo(int x, int y) {
    for (Stream& stream : streams_) {
      if (!ReadPlace(bus_, stream)) continue;
      if (x < stream.X || y < stream.Y || x >= stream.X + stream.Width || y >= stream.Y + stream.Height) continue;
      return Notify("NotifyPointerMotionAbsolute",
                    g_variant_new("(sdd)", stream.Path.c_str(), double(x - stream.X), double(y - stream.Y)));
    }
    std::cerr << Tool << ": no monitor at " << x << "," << y << "\n";
    return false;
  }

 private:
  GDBusConnection* bus_;
  std::string path_;
  std::vector<Stream> streams_;
};

}  // namespace

int main() {
  GDBusConnection* bus = mutter_bus::SessionBus(Tool);
  if (!bus) return 1;
  const std::string path = mutter_bus::CallForPath(bus, Tool, Service, "/org/gnome/Mutter/RemoteDesktop",
                                                   "org.gnome.Mutter.RemoteDesktop", "CreateSession", nullptr);
  if (path.empty()) return 1;
  Session session(bus, path);
  if (!session.Cast() || !session.Notify("Start", nullptr) || !session.Key(KEY_LEFTSHIFT, true) ||
      !session.Key(KEY_LEFTSHIFT, false) || !session.MoveBy(1, 1)) {
    return 1;
  }
  session.Settle();
  const int status = input_lines::Serve(session);
  session.Notify("Stop", nullptr);
  return status;
}
