/*
 * Remembers in Shown which saver window is on display and keeps it and the covers on the current
 * layout. CoverTheRest sets Shown and UncoverTheRest clears it; in between, FollowScreenChange
 * moves the window, lays the covers anew, then records the new rectangle and invalidates the
 * client area.
 */
#include "framework/x11/saver_placement.h"

#include <algorithm>

#include "framework/x11/desktop_place.h"
#include "framework/x11/display.h"
#include "framework/x11/window_extent.h"
#include "framework/x11/monitor_covers.h"
#include "framework/x11/stay_on_top.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

WindowHandle Shown = nullptr;

void LayTheCovers() {
  LayCovers(CurrentLayout().Covers);
  // Has to follow LayCovers, which raises the covers and may put them above the saver's window;
  // this restores the order.
  KeepBeneathOnTop(Covers());
}


}  // namespace

void CoverTheRest(const WindowRecord& saver) {
  Shown = saver.Handle;
  LayTheCovers();
}

void UncoverTheRest(const WindowRecord& saver) {
  if (saver.Handle != Shown) return;
  Shown = nullptr;
  RemoveCovers();
}

bool PlacedBySaver(const WindowRecord& record) { return Shown && record.Handle == Shown; }

void FollowScreenChange() {
  if (!RereadLayout()) return;
  WindowRecord* saver = FindLiveRecord(Shown);
  if (!saver || !saver->Xid) return;
  const TRect place = CurrentLayout().Saver;
  XMoveResizeWindow(Connection(), saver->Xid, place.left, place.top, XExtent(place.Width()), XExtent(place.Height()));
  LayTheCovers();
  const TRect desktop = DesktopRect();
  window_rules::NoteNewRect(Native(), *saver, desktop);
  window_rules::InvalidateWholeClient(Native(), *saver, false);
}

}  // namespace fw::x11
