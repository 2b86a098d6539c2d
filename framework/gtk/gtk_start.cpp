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
    std::fprintf(stderr, "%s: cannot open the settings dialog: no X display (DISPLAY=%s)\n", ProgramName(),
                 display ? display : "");
    return false;
  }
  started = true;
  return true;
}

bool GtkStarted() { return started; }

}  // namespace fw::gtk
