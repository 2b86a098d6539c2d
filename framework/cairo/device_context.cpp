// Memory, screen and window device contexts.
#include "framework/backend.h"
#include "framework/cairo/gdi_registry.h"
#include "framework/cairo/window_dc.h"
#include "framework/cairo/surface_access.h"

namespace fw::cairo_gdi {
namespace {

// Builds a plain value that has no handle until AddContext registers it. The stock objects fill
// the selection slots, so a new context has a pen, brush, font and palette before the program
// selects its own.
DcRecord NewContext(DcKind kind) {
  DcRecord context;
  context.Kind = kind;
  for (GdiKind selectable : {GdiKind::Pen, GdiKind::Brush, GdiKind::Font, GdiKind::Palette}) {
    context.Selected[static_cast<std::size_t>(selectable)] = Gdi().Stock(selectable);
  }
  // Only a memory context draws into a selected bitmap; the other kinds get a surface or sink from
  // their opener.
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
  // Checked before removal, so DeleteDC on a window paint context reports the mismatch and leaves
  // that context registered.
  if (context->Kind != expected) {
    ReportGdiError(std::string(operation) + ": " + HandleText(dc) + " is " + KindText(context->Kind));
    return false;
  }
  Gdi().RemoveContext(dc);
  return true;
}

// Each part within the window, and their bounding box.
void ClipTo(DcRecord& context, std::span<const TRect> clip, const TRect& window) {
  // Set before the loop, so a context whose parts all fall outside the window still counts as
  // clipped, with ClipParts empty.
  context.Clipped = true;
  for (const TRect& part : clip) {
    const TRect inside = Intersection(part, window);
    if (inside.IsEmpty()) continue;
    // The first part must replace Clip, not join its initial value, hence the test before
    // push_back. In a 100 by 100 window, parts {-10,0,20,20} and {50,50,120,90} become {0,0,20,20}
    // and {50,50,100,90}, with Clip {0,0,100,90}.
    context.Clip = context.ClipParts.empty() ? inside : Union(context.Clip, inside);
    context.ClipParts.push_back(inside);
  }
}

}  // namespace

DcHandle OpenWindowDc(cairo_surface_t* surface, const TRect& windowOnSurface, std::span<const TRect> clip) {
  DcRecord context = NewContext(DcKind::Window);
  context.Surface = surface;
  // Clip parts are in window coordinates, and Origin places them on the surface: a window at
  // {100,50,300,200} gets origin 100, 50 and bounds {0,0,200,150}.
  context.Origin = {windowOnSurface.left, windowOnSurface.top};
  ClipTo(context, clip,
         {0, 0, static_cast<std::int32_t>(windowOnSurface.Width()), static_cast<std::int32_t>(windowOnSurface.Height())});
  return Gdi().AddContext(context);
}

DcHandle OpenWindowDc(WindowSink& sink, const TSize& clientSize, std::span<const TRect> clip) {
  DcRecord context = NewContext(DcKind::Window);
  // Only the sink's address is kept, so the sink must outlive the context.
  context.Sink = &sink;
  context.SinkSize = clientSize;
  ClipTo(context, clip, {0, 0, clientSize.cx, clientSize.cy});
  return Gdi().AddContext(context);
}

void CloseWindowDc(DcHandle dc) { FreeContext(dc, DcKind::Window, "EndPaint"); }

}  // namespace fw::cairo_gdi

namespace fw::cairo_gdi::ops {

using cairo_gdi::DcKind;
using cairo_gdi::Gdi;

DcHandle CreateScreenCompatibleDc() { return Gdi().AddContext(cairo_gdi::NewContext(DcKind::Memory)); }

bool DeleteDc(DcHandle dc) { return cairo_gdi::FreeContext(dc, DcKind::Memory, "DeleteDC"); }

DcHandle GetScreenDc() {
  cairo_gdi::DcRecord context = cairo_gdi::NewContext(DcKind::Screen);
  context.Surface = cairo_gdi::ScreenSurface();
  return Gdi().AddContext(context);
}

void ReleaseScreenDc(DcHandle dc) { cairo_gdi::FreeContext(dc, DcKind::Screen, "ReleaseDC"); }

}  // namespace fw::cairo_gdi::ops
