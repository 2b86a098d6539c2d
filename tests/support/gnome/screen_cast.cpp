// A PNG of one of mutter's monitors, through its screen cast:
//   screen_cast CONNECTOR FILE
// records the monitor (the cursor drawn in), waits for the PipeWire node
// and has gst-launch-1.0 take one frame of it into FILE. The cast lives
// as long as this program (mutter ends it when its caller leaves the bus).
// Exit status 0 when FILE was written.
#include <gio/gio.h>

#include <cstdio>
#include <string>

#include "mutter_bus.h"

namespace {

// Asks mutter for a cast session and a stream of one monitor, then runs a GLib main loop until
// either the stream's signal or a timeout ends it. StreamAdded and GiveUp report to main through a
// Wait on main's stack. The node id received this way goes to a child process that writes the
// picture, and the session is stopped only after that child has ended.
constexpr const char* Tool = "screen_cast";
constexpr const char* Service = "org.gnome.Mutter.ScreenCast";
constexpr int NodeWaitSeconds = 10;

// Found tells the two ways out of the loop apart: only StreamAdded sets it, so after a timeout it
// is still false.
struct Wait {
  GMainLoop* Loop = nullptr;
  guint Node = 0;
  bool Found = false;
};

void StreamAdded(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                 gpointer data) {
  auto* wait = static_cast<Wait*>(data);
  g_variant_get(parameters, "(u)", &wait->Node);
  wait->Found = true;
  g_main_loop_quit(wait->Loop);
}

gboolean GiveUp(gpointer data) {
  g_main_loop_quit(static_cast<Wait*>(data)->Loop);
  return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CONNECTOR FILE\n", Tool);
    return 2;
  }
  GDBusConnection* bus = mutter_bus::SessionBus(Tool);
  if (!bus) return 1;
  // In the argument text, the trailing comma makes a tuple of one element, and @a{sv} gives the
  // empty dictionary a type it could not show by itself.
  const std::string session =
      mutter_bus::CallForPath(bus, Tool, Service, "/org/gnome/Mutter/ScreenCast", "org.gnome.Mutter.ScreenCast",
                              "CreateSession", g_variant_new_parsed("(@a{sv} {},)"));
  if (session.empty()) return 1;
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&options, "{sv}", "cursor-mode", g_variant_new_uint32(1));  // embedded
  const std::string stream = mutter_bus::CallForPath(bus, Tool, Service, session.c_str(),
                                                     "org.gnome.Mutter.ScreenCast.Session", "RecordMonitor",
                                                     g_variant_new("(sa{sv})", argv[1], &options));
  if (stream.empty()) return 1;
  Wait wait;
  wait.Loop = g_main_loop_new(nullptr, FALSE);
  // Subscribed before Start, so a signal sent during that call is not missed: it is queued and
  // handled once the loop runs. The object path limits it to this stream.
  g_dbus_connection_signal_subscribe(bus, Service, "org.gnome.Mutter.ScreenCast.Stream", "PipeWireStreamAdded",
                                     stream.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, StreamAdded, &wait, nullptr);
  GVariant* started = mutter_bus::Call(bus, Tool, Service, session.c_str(), "org.gnome.Mutter.ScreenCast.Session",
                                       "Start", nullptr);
  if (!started) return 1;
  g_variant_unref(started);
  g_timeout_add_seconds(NodeWaitSeconds, GiveUp, &wait);
  g_main_loop_run(wait.Loop);
  if (!wait.Found) {
    std::fprintf(stderr, "%s: no PipeWire stream for %s\n", Tool, argv[1]);
    return 1;
  }
  const std::string path = "path=" + std::to_string(wait.Node);
  const std::string location = std::string("location=") + argv[2];
  // The arguments reach the program without a shell, so each "!" needs no quoting. One buffer ends
  // the pipeline, which lets the child exit by itself.
  const char* command[] = {"gst-launch-1.0", "-q",   "pipewiresrc", path.c_str(), "num-buffers=1", "!",
                           "videoconvert",   "!",    "pngenc",      "!",          "filesink",      location.c_str(),
                           nullptr};
  int status = 1;
  GError* error = nullptr;
  // Blocks until the child ends. The return value only tells whether it could be started; how it
  // ended is in status.
  if (!g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                    nullptr, &status, &error)) {
    std::fprintf(stderr, "%s: gst-launch-1.0: %s\n", Tool, error ? error->message : "");
    return 1;
  }
  GVariant* stopped = mutter_bus::Call(bus, Tool, Service, session.c_str(), "org.gnome.Mutter.ScreenCast.Session",
                                       "Stop", nullptr);
  if (stopped) g_variant_unref(stopped);
  // Only a child that exited with 0 counts as success; a failed Stop does not change the result.
  return g_spawn_check_wait_status(status, nullptr) ? 0 : 1;
}
