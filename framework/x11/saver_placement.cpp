/*
 * Keeps black windows over the places the current layout lists and moves them, together with the
 * saver's window, when the layout changes. Shown and Covers are the shared state: CoverTheRest
 * sets the first and fills the second, and UncoverTheRest empties both. FollowScreenChange must
 * reread the layout before anything else, because the window's place and the covers' places are
 * both taken from CurrentLayout.
 */
#include "framework/x11/saver_placement.h"

#include <vector>

#include "framework/program.h"
#include "framework/x11/desktop_place.h"
#include "framework/x11/display.h"
#include "framework/x11/input_grab.h"
#include "framework/x11/stay_on_top.h"
#include "framework/x11/window_extent.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

WindowHandle Shown = nullptr;
std::vector<unsigned long> Covers;

::Window MakeCover(const TRect& place) {
  Display* display = Connection();
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
  attributes.override_redirect = True;
  attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  const ::Window cover = XCreateWindow(display, Root(), place.left, place.top, XExtent(place.Width()),
                                       XExtent(place.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
  // The program's, for whoever lists windows by class.
  XClassHint hint{const_cast<char*>(ProgramName()), const_cast<char*>(SaverProgramFacts().ClassName)};
  XSetClassHint(display, cover, &hint);
  return cover;
}

// Covers over the layout's places (root coordinates), moving the ones
// there are, mapped and kept just beneath the saver's window.
void LayTheCovers() {
  const std::vector<TRect>& places = CurrentLayout().Covers;
  Display* display = Connection();
  // Surplus covers go from the back and the rest are reused by index: with three covers and one
  // place, two are destroyed and the first is moved.
  while (Covers.size() > places.size()) {
    XDestroyWindow(display, Covers.back());
    Covers.pop_back();
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TRect& place = places[i];
    if (i < Covers.size()) {
      XMoveResizeWindow(display, Covers[i], place.left, place.top, XExtent(place.Width()), XExtent(place.Height()));
    } else {
      Covers.push_back(MakeCover(place));
      ApplyCoverCursor(Covers.back());
    }
    // This puts the cover at the top of the stack, above the saver's window if that is already up,
    // so KeepBeneathOnTop has to come after the loop.
    XMapRaised(display, Covers[i]);
  }
  XFlush(display);
  KeepBeneathOnTop(Covers);
}

void RemoveCovers() {
  if (Covers.empty()) return;
  // Without a connection only the ids are dropped.
  if (IsConnected()) {
    for (const unsigned long cover : Covers) XDestroyWindow(Connection(), cover);
    XFlush(Connection());
  }
  Covers.clear();
}

}  // namespace

void CoverTheRest(const WindowRecord& saver) {
  Shown = saver.Handle;
  LayTheCovers();
}

void UncoverTheRest(const WindowRecord& saver) {
  // Another window being hidden or destroyed must not take the shown saver's covers away.
  if (saver.Handle != Shown) return;
  Shown = nullptr;
  RemoveCovers();
}

// The test of Shown keeps a record with a null handle from matching while no saver is shown.
bool PlacedBySaver(const WindowRecord& record) { return Shown && record.Handle == Shown; }

WindowRecord* SaverCoveredBy(unsigned long xid) {
  for (const unsigned long cover : Covers) {
    if (cover == xid) return FindLiveRecord(Shown);
  }
  return nullptr;
}

const std::vector<unsigned long>& CoverWindows() { return Covers; }

void FollowScreenChange() {
  if (!RereadLayout()) return;
  WindowRecord* saver = FindLiveRecord(Shown);
  if (!saver || !saver->Xid) return;
  const TRect place = CurrentLayout().Saver;
  XMoveResizeWindow(Connection(), saver->Xid, place.left, place.top, XExtent(place.Width()), XExtent(place.Height()));
  LayTheCovers();
  const TRect desktop = DesktopRect();
  // The record gets DesktopRect and not place, which is in root coordinates.
  window_rules::NoteNewRect(Native(), *saver, desktop);
  window_rules::InvalidateWholeClient(Native(), *saver, false);
}

}  // namespace fw::x11
