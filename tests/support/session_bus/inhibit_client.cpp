// A program that holds the saver off as a video player does: calls an
// inhibit method on the session bus and prints the cookie; then, a line at
// a time on standard input, "release" gives the cookie back (and prints
// "released"), and "leave" or the end of the input leaves the bus without
// it. The argument names whose inhibitor: org.freedesktop.ScreenSaver's
// Inhibit (none given, what browsers and players call everywhere), GNOME's
// session manager ("session-manager": Inhibit with the idle flag) or
// Plasma's power management ("plasma": the policy agent's AddInhibition
// of the screen's settings, where Plasma's org.freedesktop.ScreenSaver
// puts them).
#include <gio/gio.h>

#include <cstdio>
#include <cstring>

namespace {

struct Holder {
  const char* Name;  // the argument
  const char* Service;
  const char* Path;
  const char* Interface;
  const char* Inhibit;
  const char* Release;
  GVariant* (*InhibitParameters)();
};

const Holder Holders[] = {
    {"screensaver", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "Inhibit", "UnInhibit", [] { return g_variant_new("(ss)", "inhibit_client", "a test holds the saver off"); }},
    {"session-manager", "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Inhibit",
     "Uninhibit",
     [] { return g_variant_new("(susu)", "inhibit_client", 0u, "a test holds the saver off", 8u); }},
    {"plasma", "org.kde.Solid.PowerManagement.PolicyAgent", "/org/kde/Solid/PowerManagement/PolicyAgent",
     "org.kde.Solid.PowerManagement.PolicyAgent", "AddInhibition", "ReleaseInhibition",
     [] { return g_variant_new("(uss)", 4u, "inhibit_client", "a test holds the saver off"); }},
};

const Holder* TheHolder = &Holders[0];

GVariant* Call(GDBusConnection* bus, const char* method, GVariant* parameters) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, TheHolder->Service, TheHolder->Path, TheHolder->Interface, method,
                                                parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
  if (!reply) {
    std::fprintf(stderr, "inhibit_client: %s: %s\n", method, error->message);
    g_error_free(error);
  }
  return reply;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    TheHolder = nullptr;
    for (const Holder& holder : Holders) {
      if (std::strcmp(argv[1], holder.Name) == 0) TheHolder = &holder;
    }
    if (!TheHolder) {
      std::fprintf(stderr, "inhibit_client: no inhibitor %s\n", argv[1]);
      return 2;
    }
  }
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    std::fprintf(stderr, "inhibit_client: no session bus: %s\n", error->message);
    return 1;
  }
  GVariant* reply = Call(bus, TheHolder->Inhibit, TheHolder->InhibitParameters());
  if (!reply) return 1;
  guint32 cookie = 0;
  g_variant_get(reply, "(u)", &cookie);
  g_variant_unref(reply);
  std::printf("%u\n", cookie);
  std::fflush(stdout);
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    if (std::strncmp(line, "release", 7) == 0) {
      GVariant* done = Call(bus, TheHolder->Release, g_variant_new("(u)", cookie));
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
