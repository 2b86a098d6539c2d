// A program that holds the saver off as a video player does: calls
// org.freedesktop.ScreenSaver.Inhibit on the session bus and prints the
// cookie; then, a line at a time on standard input, "release" calls
// UnInhibit with it (and prints "released"), and "leave" or the end of
// the input leaves the bus without it.
#include <gio/gio.h>

#include <cstdio>
#include <cstring>

namespace {

GVariant* Call(GDBusConnection* bus, const char* method, GVariant* parameters) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                "org.freedesktop.ScreenSaver", method, parameters, nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
  if (!reply) {
    std::fprintf(stderr, "inhibit_client: %s: %s\n", method, error->message);
    g_error_free(error);
  }
  return reply;
}

}  // namespace

int main() {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    std::fprintf(stderr, "inhibit_client: no session bus: %s\n", error->message);
    return 1;
  }
  GVariant* reply = Call(bus, "Inhibit", g_variant_new("(ss)", "inhibit_client", "a test holds the saver off"));
  if (!reply) return 1;
  guint32 cookie = 0;
  g_variant_get(reply, "(u)", &cookie);
  g_variant_unref(reply);
  std::printf("%u\n", cookie);
  std::fflush(stdout);
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    if (std::strncmp(line, "release", 7) == 0) {
      GVariant* done = Call(bus, "UnInhibit", g_variant_new("(u)", cookie));
      if (!done) return 1;
      g_variant_unref(done);
      std::printf("released\n");
      std::fflush(stdout);
    } else if (std::strncmp(line, "leave", 5) == 0) {
      break;
    }
  }
  return 0;
}
