/*
 * Uses ownership of a selection, named after the screen number, as a lock between processes: the
 * call either returns with the given window as owner or does not return at all.
 */
#include "framework/x11/saver_presence.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/program.h"
#include "framework/x11/display.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {

void ClaimSaverPresenceOrLeave(unsigned long window) {
  Display* display = Connection();
  const std::string name = "_ORVALIE_SAVER_S" + std::to_string(DefaultScreen(display));
  const Atom selection = InternAtom(name.c_str());
  // Looking and taking as one step: two savers started together cannot
  // both find the selection free.
  XGrabServer(display);
  const ::Window owner = XGetSelectionOwner(display, selection);
  // An owner among this process's own windows does not count as another saver; the selection
  // simply passes to the new window.
  const bool ours = owner == None || FindLiveRecordOf(owner) != nullptr;
  if (ours) XSetSelectionOwner(display, selection, window, CurrentTime);
  XUngrabServer(display);
  // Sends the ungrab and waits until the server has handled it, before the process may exit.
  XSync(display, False);
  if (ours) return;
  std::fprintf(stderr, "%s: a saver already runs on this display (window 0x%lx); leaving it alone\n", ProgramName(),
               owner);
  std::fflush(stderr);
  std::exit(0);
}

}  // namespace fw::x11
