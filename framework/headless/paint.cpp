// Invalid regions and BeginPaint/EndPaint on the headless platform.
//
// Each InvalidateWindowRect adds its rectangle clipped to the client area
// (no rectangle: the whole client area) to the window's invalid region;
// BeginPaint's paint rectangle is the region's bounding box, clipped to the
// client area as it is now, and the context is clipped to the region's
// bands (window_rules/paint_bands.h). BeginPaint validates
// the window; its erase flag says whether any invalidation since the last
// validation asked to erase. No WM_ERASEBKGND is sent: the paint hook gets
// the flag. As on Windows, a hidden window collects no invalid region
// (the call is still logged), and InvalidateRect with no window
// invalidates every window.
#include <algorithm>

#include "framework/headless/paint_target.h"
#include "framework/headless/platform_state.h"
#include "framework/system.h"

namespace fw::headless::detail {
namespace {

bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase) {
  // The log says what was asked: the rectangle given, or the whole client
  // area (the desktop's, for the desktop).
  TRect whole;
  if (window == DesktopWindow()) {
    GetWindowRectangle(window, whole);
  } else if (const WindowRecord* record = FindLiveRecord(window)) {
    whole = ClientRect(*record);
  }
  State().InvalidationLog.push_back({window, rect == nullptr, rect ? *rect : whole, erase});
  return window_rules::Invalidate(Native(), window, rect, erase);
}

DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state) {
  paintRect = {};
  erase = false;
  state = nullptr;
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return nullptr;
  const std::vector<TRect> clip = window_rules::TakePaintArea(*record, paintRect, erase);
  const DcHandle dc = OpenWindowDc(record->Rect, clip);
  state = dc;
  return dc;
}

void EndPaint(WindowHandle window, void* state) {
  (void)window;
  if (state) CloseWindowDc(static_cast<DcHandle>(state));
}

}  // namespace

const backend::PaintOps PaintOps = {InvalidateWindowRect, BeginPaint, EndPaint};

}  // namespace fw::headless::detail

namespace fw::headless {

using namespace fw::headless::detail;

bool InvalidBox(WindowHandle window, TRect& box) {
  const WindowRecord* record = FindLiveRecord(window);
  if (!record || !record->Region.Invalid()) return false;
  box = record->Region.Box();
  return true;
}

}  // namespace fw::headless
