// Pens, brushes and bitmaps, and their selection into contexts.
#include "framework/backend.h"
#include "framework/cairo/drawing_inspection.h"
#include "framework/cairo/gdi_registry.h"
#include "framework/cairo/pixel_format.h"
#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"

namespace fw::cairo_gdi::ops {

using cairo_gdi::Gdi;
using cairo_gdi::GdiKind;
using cairo_gdi::GdiRecord;

namespace {

constexpr int NullPenStyle = 5;  // PS_NULL

// Asks through LookUpObject, which reports nothing, so a null, deleted or non-bitmap handle simply
// gives null. FindObject would turn the same question into a GDI error.
GdiRecord* LiveBitmap(GdiHandle handle) {
  GdiRecord* record = Gdi().LookUpObject(handle);
  return record && record->Kind == GdiKind::Bitmap ? record : nullptr;
}

}  // namespace

GdiHandle CreatePen(int style, int width, ColorRef color) {
  GdiRecord pen;
  pen.Kind = GdiKind::Pen;
  pen.Color = cairo_gdi::RgbPart(color);
  pen.PaintsNothing = style == NullPenStyle;
  // Width 0 (and anything below 1) is one pixel; other styles draw solid.
  pen.PenWidth = width < 1 ? 1 : width;
  return Gdi().AddObject(pen);
}

GdiHandle CreateSolidBrush(ColorRef color) {
  GdiRecord brush;
  brush.Kind = GdiKind::Brush;
  brush.Color = cairo_gdi::RgbPart(color);
  return Gdi().AddObject(brush);
}

GdiHandle CreateCompatibleBitmap(DcHandle dc, int width, int height) {
  const auto* context = Gdi().FindContext(dc, "CreateCompatibleBitmap");
  if (!context || width < 0 || height < 0) return nullptr;
  // As Windows: a zero size gives the stock 1 x 1 monochrome bitmap.
  if (width == 0 || height == 0) return Gdi().Stock(GdiKind::Bitmap);
  bool monochrome = false;
  if (context->Kind == cairo_gdi::DcKind::Memory) {
    // The result follows what the memory context holds at this moment: while a monochrome bitmap
    // is selected, the new one is monochrome too. Screen and window contexts skip this and give a
    // colour bitmap.
    const GdiRecord* held = LiveBitmap(context->Selected[static_cast<std::size_t>(GdiKind::Bitmap)]);
    monochrome = held && held->Monochrome;
  }
  // Both kinds take four bytes a pixel; monochrome is only a flag that drawing obeys, so fills and
  // copies address them alike.
  cairo_surface_t* surface = monochrome ? cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)
                                        : cairo_gdi::NewBitmapSurface(width, height);
  if (!surface) return nullptr;
  // Cairo answers a failed creation with a surface in an error state, not a null pointer, and that
  // surface still has to be released.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_gdi::FillPixels(surface, cairo_gdi::SurfaceBounds(surface),
                               monochrome ? Rgb(255, 255, 255) : cairo_gdi::UnpaintedBitmapColor);
  GdiRecord bitmap;
  bitmap.Kind = GdiKind::Bitmap;
  bitmap.Surface = surface;
  bitmap.Monochrome = monochrome;
  return Gdi().AddObject(bitmap);
}

GdiHandle GetStockNullBrush() { return Gdi().NullBrush(); }

// Null is refused quietly, while a deleted or unknown handle is reported by FindObject. The stock
// test comes before the selection test, because a stock object may well be selected and deleting
// it still counts as success.
bool DeleteGdiObject(GdiHandle object) {
  if (!object) return false;
  const GdiRecord* record = Gdi().FindObject(object, "DeleteObject");
  if (!record) return false;
  if (record->Stock) return true;  // stock objects are never deleted
  if (DcHandle holder = Gdi().ContextHolding(object)) {
    cairo_gdi::ReportGdiError("DeleteObject: " + std::string(KindName(record->Kind)) + " " +
                                     cairo_gdi::HandleText(object) + " is selected into device context " +
                                     cairo_gdi::HandleText(holder));
    return false;
  }
  Gdi().RemoveObject(object);
  return true;
}

GdiHandle SelectGdiObject(DcHandle dc, GdiHandle object) {
  auto* context = Gdi().FindContext(dc, "SelectObject");
  // Both handles are looked up before either is tested, so two bad ones give two reports when
  // errors are collected.
  const GdiRecord* record = Gdi().FindObject(object, "SelectObject");
  if (!context || !record) return nullptr;
  if (record->Kind == GdiKind::Bitmap) {
    if (context->Kind != cairo_gdi::DcKind::Memory) {
      cairo_gdi::ReportGdiError("SelectObject: bitmap " + cairo_gdi::HandleText(object) +
                                       " selected into a context that is not a memory context");
      return nullptr;
    }
    // A bitmap sits in one memory context at a time. Selecting it again into its own context
    // passes, and the stock bitmap is exempt, so several contexts can hold it at once.
    const DcHandle holder = Gdi().ContextHolding(object);
    if (!record->Stock && holder && holder != dc) {
      cairo_gdi::ReportGdiError("SelectObject: bitmap " + cairo_gdi::HandleText(object) +
                                       " is already selected into device context " +
                                       cairo_gdi::HandleText(holder));
      return nullptr;
    }
  }
  // Each kind has its own slot, so a new pen replaces only the pen. The former handle goes back to
  // the caller, who can select it again and so free the new object for deletion.
  GdiHandle& slot = context->Selected[static_cast<std::size_t>(record->Kind)];
  const GdiHandle previous = slot;
  // The cairo context drawing on the old bitmap holds its image.
  if (record->Kind == GdiKind::Bitmap && previous != object) context->DropCairo();
  slot = object;
  return previous;
}

}  // namespace fw::cairo_gdi::ops

namespace fw::cairo_gdi {

ColorRef BitmapPixel(GdiHandle bitmap, int x, int y) {
  // The handle of a pen or brush gives null here too, before its null Surface could reach
  // ReadPixel.
  const auto* record = ops::LiveBitmap(bitmap);
  return record ? ReadPixel(record->Surface, x, y) : InvalidColor;
}

bool IsMonochromeBitmap(GdiHandle bitmap) {
  const auto* record = ops::LiveBitmap(bitmap);
  return record && record->Monochrome;
}

}  // namespace fw::cairo_gdi
