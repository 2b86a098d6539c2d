#include "framework/x11/stay_on_top.h"

#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

::Window Kept = 0;

// The root's children come bottom first: the last one is on top.
bool KeptIsOnTop() {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(Connection(), Root(), &root, &parent, &children, &count)) return true;
  const bool onTop = count == 0 || children[count - 1] == Kept;
  if (children) XFree(children);
  return onTop;
}

void RaiseIfCovered() {
  if (!KeptIsOnTop()) {
    XRaiseWindow(Connection(), Kept);
    XFlush(Connection());
  }
}

}  // namespace

void StayOnTop(unsigned long window) {
  Kept = window;
  XSelectInput(Connection(), Root(), SubstructureNotifyMask);
  RaiseIfCovered();
}

void StopStayingOnTop(unsigned long window) {
  if (!Kept || window != Kept) return;
  Kept = 0;
  if (IsConnected()) XSelectInput(Connection(), Root(), NoEventMask);
}

bool TakeStackingEvent(const XEvent& event) {
  if (!Kept || event.xany.window != Root()) return false;
  // Our own raise comes back as a ConfigureNotify too; by then the window
  // is on top and nothing more happens.
  if (event.type == MapNotify || event.type == ConfigureNotify || event.type == CirculateNotify) RaiseIfCovered();
  return true;
}

}  // namespace fw::x11
