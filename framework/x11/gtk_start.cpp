// GTK starts on demand: only configuration mode shows widgets, and the
// saver runs without GTK ever opening its display connection.
#include <cstdio>
#include <cstdlib>

#include "framework/x11/gtk_dialog.h"

namespace fw::x11 {

namespace {
bool started = false;
}  // namespace

bool StartGtk() {
  if (started) return true;
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "orvalie: cannot open the settings dialog: no X display (DISPLAY=%s)\n",
                 display ? display : "");
    return false;
  }
  started = true;
  return true;
}

bool GtkStarted() { return started; }

}  // namespace fw::x11
