// GTK starts on demand: only configuration mode shows widgets, and the
// saver runs without GTK ever opening its display connection.
#include <cstdio>
#include <cstdlib>

#include "framework/gtk/gtk_dialog.h"
#include "framework/program.h"

namespace fw::gtk {

namespace {
bool started = false;
}  // namespace

bool StartGtk() {
  if (started) return true;
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "%s: cannot open the settings dialog: no display (WAYLAND_DISPLAY=%s, DISPLAY=%s)\n",
                 ProgramName(), wayland ? wayland : "", display ? display : "");
    return false;
  }
  started = true;
  return true;
}

bool GtkStarted() { return started; }

}  // namespace fw::gtk
