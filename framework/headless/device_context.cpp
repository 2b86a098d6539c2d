// Memory, screen and window device contexts.
#include "framework/backend.h"
#include "framework/headless/gdi_registry.h"
#include "framework/headless/paint_target.h"
#include "framework/headless/surface_access.h"

namespace fw::headless::detail {
namespace {

DcRecord NewContext(DcKind kind) {
  DcRecord context;
  context.Kind = kind;
  for (GdiKind selectable : {GdiKind::Pen, GdiKind::Brush, GdiKind::Font, GdiKind::Palette}) {
    context.Selected[static_cast<std::size_t>(selectable)] = Gdi().Stock(selectable);
  }
  // Screen and window contexts keep the record's default bitmap slot.
  if (kind == DcKind::Memory) {
    context.Selected[static_cast<std::size_t>(GdiKind::Bitmap)] = Gdi().Stock(GdiKind::Bitmap);
  }
  return context;
}

const char* KindText(DcKind kind) {
  switch (kind) {
    case DcKind::Memory: return "a memory context";
    case DcKind::Screen: return "the screen's context";
    case DcKind::Window: return "a window paint context";
  }
  return "a context";
}

// Frees a context of the expected kind; its objects are deselected with it.
bool FreeContext(DcHandle dc, DcKind expected, const char* operation) {
  const DcRecord* context = Gdi().FindContext(dc, operation);
  if (!context) return false;
  // A mismatch leaves the context registered: DeleteDc on a screen context returns false, and
  // ReleaseScreenDc can still free it.
  if (context->Kind != expected) {
    ReportGdiError(std::string(operation) + ": " + HandleText(dc) + " is " + KindText(context->Kind));
    return false;
  }
  Gdi().RemoveContext(dc);
  return true;
}

}  // namespace

DcHandle OpenWindowDc(const TRect& windowScreenRect, const TRect& clipClientRect) {
  DcRecord context = NewContext(DcKind::Window);
  context.Origin = {windowScreenRect.left, windowScreenRect.top};
  context.Clipped = true;
  // The clip is kept relative to Origin. A window at (100, 50)-(300, 200) gives {0, 0, 200, 150}
  // here, so a requested clip of {-10, 20, 250, 90} is cut to {0, 20, 200, 90}.
  const TRect window{0, 0, static_cast<std::int32_t>(windowScreenRect.Width()),
                     static_cast<std::int32_t>(windowScreenRect.Height())};
  context.Clip = Intersect(clipClientRect, window);
  return Gdi().AddContext(context);
}

void CloseWindowDc(DcHandle dc) { FreeContext(dc, DcKind::Window, "EndPaint"); }

}  // namespace fw::headless::detail

namespace fw::backend {

using headless::detail::DcKind;
using headless::detail::Gdi;

DcHandle CreateScreenCompatibleDc() { return Gdi().AddContext(headless::detail::NewContext(DcKind::Memory)); }

bool DeleteDc(DcHandle dc) { return headless::detail::FreeContext(dc, DcKind::Memory, "DeleteDC"); }

DcHandle GetScreenDc() { return Gdi().AddContext(headless::detail::NewContext(DcKind::Screen)); }

// The result is dropped, as in CloseWindowDc, so a handle of the wrong kind shows only as a
// reported GDI error.
void ReleaseScreenDc(DcHandle dc) { headless::detail::FreeContext(dc, DcKind::Screen, "ReleaseDC"); }

}  // namespace fw::backend
