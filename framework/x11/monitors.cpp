/*
 * Reads the screen's size and monitor rectangles from the server and recognises the events that
 * announce a change. ReadScreenLayout asks anew on each call, while the RandR check is made once
 * and its result kept. IsScreenChange answers false until WatchScreenChanges has run, since that
 * sets Watching and selects the events.
 */
#include "framework/x11/monitors.h"

#include <optional>
#include <vector>

#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

#include <X11/extensions/Xrandr.h>

namespace fw::x11 {
namespace {

bool Watching = false;

struct RandR {
  bool Present = false;
  int EventBase = 0;
};

const RandR& Extension() {
  static const RandR randr = [] {
    RandR found;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XRRQueryExtension(Connection(), &found.EventBase, &errorBase) &&
        XRRQueryVersion(Connection(), &major, &minor)) {
      // XRRGetMonitors needs RandR 1.5: version 1.4 fails this test, 1.5 and 2.0 pass.
      found.Present = major > 1 || (major == 1 && minor >= 5);
    }
    return found;
  }();
  return randr;
}

// Xlib's DisplayWidth lags behind a size change until the event that
// tells it arrives; the root's geometry is the size now.
TRect ScreenRect() {
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (!XGetGeometry(Connection(), Root(), &root, &x, &y, &width, &height, &border, &depth)) {
    return {0, 0, ScreenWidth(), ScreenHeight()};
  }
  return {0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

}  // namespace

monitors::ScreenLayout ReadScreenLayout() {
  const TRect screen = ScreenRect();
  if (!Extension().Present) return {screen, {}};
  int count = 0;
  // True asks for active monitors only.
  XRRMonitorInfo* found = XRRGetMonitors(Connection(), Root(), True, &count);
  std::vector<TRect> places;
  std::optional<std::size_t> primary;
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& monitor = found[i];
    // The index is taken before the push, so it names the entry about to be added: 1 for the
    // second monitor.
    if (monitor.primary) primary = places.size();
    places.push_back({monitor.x, monitor.y, monitor.x + monitor.width, monitor.y + monitor.height});
  }
  if (found) XRRFreeMonitors(found);
  return monitors::LayOutScreen(screen, places, primary);
}

void WatchScreenChanges() {
  Watching = true;
  WantRootEvents(StructureNotifyMask);
  if (Extension().Present) XRRSelectInput(Connection(), Root(), RRScreenChangeNotifyMask);
}

bool IsScreenChange(const XEvent& event) {
  if (!Watching) return false;
  if (event.type == ConfigureNotify && event.xconfigure.window == Root()) {
    // Xlib's stored screen size is brought up to date by this call, for the root's ConfigureNotify
    // as well as for RandR's event.
    XRRUpdateConfiguration(const_cast<XEvent*>(&event));
    return true;
  }
  if (Extension().Present && event.type == Extension().EventBase + RRScreenChangeNotify) {
    XRRUpdateConfiguration(const_cast<XEvent*>(&event));
    return true;
  }
  return false;
}

}  // namespace fw::x11
