// Invalid regions and BeginPaint/EndPaint on X. A window's invalid region
// is kept as its bounding box. A paint draws into the window's image, and
// EndPaint copies the painted rectangle to the window in one request.
#include <algorithm>

#include "framework/backend.h"
#include "framework/cairo/window_dc.h"
#include "framework/system.h"
#include "framework/x11/window_image.h"
#include "framework/x11/window_registry.h"

namespace fw::x11 {
namespace {

TRect Intersection(const TRect& a, const TRect& b) {
  const TRect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
  return common.IsEmpty() ? TRect{} : common;
}

struct PaintRecord {
  DcHandle Dc = nullptr;
  TRect Painted;
};

}  // namespace

void AddInvalid(WindowRecord& record, const TRect* rect, bool erase) {
  if (!record.Visible) return;
  const TRect client = record.ClientRect();
  const TRect added = rect ? Intersection(*rect, client) : client;
  if (added.IsEmpty()) return;
  if (record.Invalid) {
    record.InvalidBox = {std::min(record.InvalidBox.left, added.left), std::min(record.InvalidBox.top, added.top),
                         std::max(record.InvalidBox.right, added.right),
                         std::max(record.InvalidBox.bottom, added.bottom)};
  } else {
    record.InvalidBox = added;
  }
  record.Invalid = true;
  record.EraseRequested = record.EraseRequested || erase;
}

void Validate(WindowRecord& record) {
  record.Invalid = false;
  record.InvalidBox = {};
  record.EraseRequested = false;
}

}  // namespace fw::x11

namespace fw {

bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase) {
  if (!window) {
    for (const auto& record : x11::Windows()) {
      if (!record->Destroyed) x11::AddInvalid(*record, rect, erase);
    }
    return true;
  }
  if (window == x11::DesktopHandle()) return true;
  x11::WindowRecord* record = x11::FindLiveRecord(window);
  if (!record) return false;
  x11::AddInvalid(*record, rect, erase);
  return true;
}

}  // namespace fw

namespace fw::backend {

using namespace fw::x11;

DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state) {
  paintRect = {};
  erase = false;
  state = nullptr;
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return nullptr;
  if (record->Invalid) paintRect = Intersection(record->InvalidBox, record->ClientRect());
  erase = record->EraseRequested;
  Validate(*record);
  if (!record->Image || !record->Image->Fits(record->ClientRect())) {
    record->Image = WindowImage::Make(*record);
  }
  const TRect clip = record->Visible ? paintRect : TRect{};
  auto* paint = new PaintRecord{cairo_gdi::OpenWindowDc(record->Image->Surface(), record->ClientRect(), clip), clip};
  state = paint;
  return paint->Dc;
}

void EndPaint(WindowHandle window, void* state) {
  auto* paint = static_cast<PaintRecord*>(state);
  if (!paint) return;
  cairo_gdi::CloseWindowDc(paint->Dc);
  WindowRecord* record = FindLiveRecord(window);
  if (record && record->Image && record->Xid && !paint->Painted.IsEmpty()) record->Image->CopyToWindow(paint->Painted);
  delete paint;
}

}  // namespace fw::backend
