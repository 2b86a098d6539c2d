// A pointer and a keyboard on mutter (and gnome-shell), through its
// remote desktop session on the session bus, driven by lines on standard
// input as tests/support/wayland/virtual_input does on sway; each command
// is answered with "ok" once mutter has taken it (or "error ..."):
//   move X Y WIDTH HEIGHT   the pointer to X,Y of the layout (the size is
//                           not needed: mutter places it on the monitor
//                           there, through a screen cast of each monitor
//                           linked to the session, as absolute motion asks)
//   button NAME press|release    NAME: left middle right side extra
//   wheel STEPS             positive scrolls down
//   key CODE press|release  an evdev key code (30 is A, 56 left Alt)
//   sync                    only the answer
// The session, and its devices, live as long as this program. Mutter
// makes the devices at their first event: one Shift and one motion are
// sent before "ready".
#include <gio/gio.h>
#include <linux/input-event-codes.h>

#include <chrono>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "mutter_bus.h"

namespace {

constexpr const char* Tool = "remote_input";
constexpr const char* Service = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* SessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr const char* CastService = "org.gnome.Mutter.ScreenCast";
// Mutter hands the events to its input thread after it answers: the
// time they take to reach the clients.
constexpr auto Settle = std::chrono::milliseconds(50);

const std::map<std::string, std::int32_t> ButtonCodes = {
    {"left", BTN_LEFT}, {"middle", BTN_MIDDLE}, {"right", BTN_RIGHT}, {"side", BTN_SIDE}, {"extra", BTN_EXTRA}};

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

class Session {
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
  bool Key(std::uint32_t code, bool press) {
    return Notify("NotifyKeyboardKeycode", g_variant_new("(ub)", code, press));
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
  std::this_thread::sleep_for(Settle);
  std::cout << "ready" << std::endl;

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    bool done = true;
    if (command == "move") {
      int x = 0, y = 0;
      words >> x >> y;
      done = session.MoveTo(x, y);
    } else if (command == "button") {
      std::string name, state;
      words >> name >> state;
      const auto code = ButtonCodes.find(name);
      done = code != ButtonCodes.end() &&
             session.Notify("NotifyPointerButton", g_variant_new("(ib)", code->second, state == "press"));
    } else if (command == "wheel") {
      int steps = 0;
      words >> steps;
      done = session.Notify("NotifyPointerAxisDiscrete", g_variant_new("(ui)", 0u, steps));  // vertical
    } else if (command == "key") {
      std::uint32_t code = 0;
      std::string state;
      words >> code >> state;
      done = session.Key(code, state == "press");
    } else if (command != "sync") {
      done = false;
    }
    std::this_thread::sleep_for(Settle);
    std::cout << (done ? "ok" : "error " + line) << std::endl;
  }
  session.Notify("Stop", nullptr);
  return 0;
}
