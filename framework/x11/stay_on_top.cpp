#include "framework/x11/stay_on_top.h"

#include <algorithm>

#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

::Window Kept = 0;
std::vector<unsigned long> Beneath;

// The root's children come bottom first: the kept window must be the last
// one, and the ones beneath it just before it, in any order.
bool KeptIsOnTop() {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(Connection(), Root(), &root, &parent, &children, &count)) return true;
  bool onTop = count == 0 || children[count - 1] == Kept;
  for (std::size_t i = 1; onTop && i <= Beneath.size() && i < count; ++i) {
    onTop = std::find(Beneath.begin(), Beneath.end(), children[count - 1 - i]) != Beneath.end();
  }
  if (children) XFree(children);
  return onTop;
}

void RaiseIfCovered() {
  if (!KeptIsOnTop()) {
    for (const unsigned long window : Beneath) XRaiseWindow(Connection(), window);
    XRaiseWindow(Connection(), Kept);
    XFlush(Connection());
  }
}

}  // namespace

void StayOnTop(unsigned long window) {
  Kept = window;
  WantRootEvents(SubstructureNotifyMask);
  RaiseIfCovered();
}

void StopStayingOnTop(unsigned long window) {
  if (!Kept || window != Kept) return;
  Kept = 0;
  Beneath.clear();
  DropRootEvents(SubstructureNotifyMask);
}

void KeepBeneathOnTop(const std::vector<unsigned long>& windows) {
  Beneath = windows;
  if (Kept) RaiseIfCovered();
}

bool TakeStackingEvent(const XEvent& event) {
  if (!Kept || event.xany.window != Root()) return false;
  // Our own raise comes back as a ConfigureNotify too; by then the window
  // is on top and nothing more happens.
  if (event.type == MapNotify || event.type == ConfigureNotify || event.type == CirculateNotify) RaiseIfCovered();
  return true;
}

}  // namespace fw::x11
