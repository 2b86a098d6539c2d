/*
 * Keeps a list of black windows in Laid, one for each rectangle last asked for. LayCovers fits the
 * list to the new count, moves the windows it keeps, creates what is lacking and raises them all;
 * RemoveCovers empties it. LayCovers needs an open connection, RemoveCovers does not.
 */
#include "framework/x11/monitor_covers.h"

#include <algorithm>

#include "framework/program.h"
#include "framework/x11/display.h"
#include "framework/x11/window_extent.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

std::vector<unsigned long> Laid;


::Window MakeCover(const TRect& place) {
  Display* display = Connection();
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
  // Keeps the window manager from framing or moving the cover, which must lie exactly on its
  // rectangle.
  attributes.override_redirect = True;
  const ::Window cover =
      XCreateWindow(display, Root(), place.left, place.top, XExtent(place.Width()), XExtent(place.Height()), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
  // The program's, for whoever lists windows by class.
  XClassHint hint{const_cast<char*>(ProgramName()), const_cast<char*>(SaverProgramFacts().ClassName)};
  XSetClassHint(display, cover, &hint);
  return cover;
}

}  // namespace

void LayCovers(const std::vector<TRect>& places) {
  Display* display = Connection();
  // Surplus covers go from the end, so the rest keep their index: with three laid and one place
  // wanted, the last two are destroyed and the first is moved.
  while (Laid.size() > places.size()) {
    XDestroyWindow(display, Laid.back());
    Laid.pop_back();
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TRect& place = places[i];
    if (i < Laid.size()) {
      XMoveResizeWindow(display, Laid[i], place.left, place.top, XExtent(place.Width()), XExtent(place.Height()));
    } else {
      Laid.push_back(MakeCover(place));
    }
    XMapRaised(display, Laid[i]);
  }
  XFlush(display);
}

void RemoveCovers() {
  if (Laid.empty()) return;
  // Once the connection is gone the ids are merely forgotten, since by default the server destroys
  // a client's windows when it disconnects.
  if (IsConnected()) {
    for (const unsigned long cover : Laid) XDestroyWindow(Connection(), cover);
    XFlush(Connection());
  }
  Laid.clear();
}

const std::vector<unsigned long>& Covers() { return Laid; }

}  // namespace fw::x11
