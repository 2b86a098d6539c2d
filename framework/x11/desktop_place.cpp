/*
 * Keeps one cached screen layout in root coordinates and shifts points and rectangles by the
 * corner of its Saver rectangle. The first use fills the cache; after that only RereadLayout
 * replaces it, so conversions follow a screen change only once that has run.
 */
#include "framework/x11/desktop_place.h"

#include <optional>

#include "framework/x11/display.h"
#include "framework/x11/host_window.h"
#include "framework/x11/monitors.h"

namespace fw::x11 {
namespace {

std::optional<monitors::ScreenLayout> Layout;

// A host gives the saver one window of its own per monitor.
monitors::ScreenLayout ReadLayout() {
  // With the corner at 0, 0 the shifts change nothing.
  if (HostWindow()) return {{0, 0, ScreenWidth(), ScreenHeight()}, {}};
  return ReadScreenLayout();
}

TPoint Origin() { return {CurrentLayout().Saver.left, CurrentLayout().Saver.top}; }

TRect Shifted(const TRect& rect, std::int32_t dx, std::int32_t dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

const monitors::ScreenLayout& CurrentLayout() {
  if (!Layout) {
    Layout = ReadLayout();
    if (!HostWindow()) WatchScreenChanges();
  }
  return *Layout;
}

bool RereadLayout() {
  // A copy, since the next line overwrites what CurrentLayout's reference points to.
  const monitors::ScreenLayout before = CurrentLayout();
  Layout = ReadLayout();
  return *Layout != before;
}

TRect DesktopRect() { return FromRoot(CurrentLayout().Saver); }

TRect ToRoot(const TRect& rect) { return Shifted(rect, Origin().x, Origin().y); }

TRect FromRoot(const TRect& rect) { return Shifted(rect, -Origin().x, -Origin().y); }

TPoint FromRoot(TPoint point) { return {point.x - Origin().x, point.y - Origin().y}; }

}  // namespace fw::x11
