/*
 * Keeps the mask last sent in Selected and sends it whole after adding or removing bits, since
 * XSelectInput replaces the client's earlier mask instead of adding to it.
 */
#include "framework/x11/root_events.h"

#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

long Selected = NoEventMask;

void Select(long mask) {
  if (mask == Selected || !IsConnected()) return;
  Selected = mask;
  XSelectInput(Connection(), Root(), Selected);
}

}  // namespace

void WantRootEvents(long mask) { Select(Selected | mask); }

void DropRootEvents(long mask) { Select(Selected & ~mask); }

}  // namespace fw::x11
