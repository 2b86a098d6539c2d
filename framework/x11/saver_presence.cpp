#include "framework/x11/saver_presence.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/program.h"
#include "framework/x11/display.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {

namespace {

std::string SelectionName(Display* display) { return "_ORVALIE_SAVER_S" + std::to_string(DefaultScreen(display)); }

// XScreenSaver keeps _SCREENSAVER_STATUS on the root window: its first
// item is 0 while nothing is blanked, else the atom BLANK or LOCK.
bool XScreenSaverBlanks(Display* display) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(display, DefaultRootWindow(display), InternAtom("_SCREENSAVER_STATUS"), 0, 1,
                                       False, XA_INTEGER, &type, &format, &count, &after, &data) == Success;
  const bool blanks = read && data && format == 32 && count >= 1 && reinterpret_cast<long*>(data)[0] != 0;
  if (data) XFree(data);
  return blanks;
}

}  // namespace

bool SaverShows() {
  Display* display = Connection();
  return XGetSelectionOwner(display, InternAtom(SelectionName(display).c_str())) != None ||
         XScreenSaverBlanks(display);
}

void ClaimSaverPresenceOrLeave(unsigned long window) {
  Display* display = Connection();
  const std::string name = SelectionName(display);
  const Atom selection = InternAtom(name.c_str());
  // Looking and taking as one step: two savers started together cannot
  // both find the selection free.
  XGrabServer(display);
  const ::Window owner = XGetSelectionOwner(display, selection);
  const bool ours = owner == None || FindLiveRecordOf(owner) != nullptr;
  if (ours) XSetSelectionOwner(display, selection, window, CurrentTime);
  XUngrabServer(display);
  XSync(display, False);
  if (ours) return;
  std::fprintf(stderr, "%s: a saver already runs on this display (window 0x%lx); leaving it alone\n", ProgramName(),
               owner);
  std::fflush(stderr);
  std::exit(0);
}

}  // namespace fw::x11
