/*
 * Gathers the drawing functions into the one table a backend offers, and passes the cairo GDI's
 * own requests for images back to the backend in use. Calls thus run both ways: in through GdiOps
 * to the ops functions, and out through CurrentBackend().Images for a new bitmap's or the screen's
 * image.
 */
#include "framework/cairo/gdi_ops.h"

#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"

// The functions of the three parts of the cairo GDI: objects
// (gdi_objects.cpp), contexts (device_context.cpp), drawing (raster.cpp).
namespace fw::cairo_gdi::ops {
// A parameter list that differs from the definition's would declare another overload and fail at
// link time.
GdiHandle CreatePen(int style, int width, ColorRef color);
GdiHandle CreateSolidBrush(ColorRef color);
GdiHandle CreateCompatibleBitmap(DcHandle dc, int width, int height);
GdiHandle GetStockNullBrush();
bool DeleteGdiObject(GdiHandle object);
GdiHandle SelectGdiObject(DcHandle dc, GdiHandle object);
DcHandle CreateScreenCompatibleDc();
bool DeleteDc(DcHandle dc);
DcHandle GetScreenDc();
void ReleaseScreenDc(DcHandle dc);
bool DrawRectangle(DcHandle dc, int left, int top, int right, int bottom);
bool DrawPolygon(DcHandle dc, const TPoint* points, int count);
bool BlockTransfer(DcHandle dest, int x, int y, int width, int height, DcHandle source, int sourceX, int sourceY,
                   std::uint32_t rop);
}  // namespace fw::cairo_gdi::ops

namespace fw::cairo_gdi {

// Filled by position, so the entries must keep the field order of backend::GdiOps.
// CreateScreenCompatibleDc and GetScreenDc share a signature, so the compiler would not notice
// them swapped.
const backend::GdiOps GdiOps = {
    ops::CreatePen,     ops::CreateSolidBrush, ops::CreateCompatibleBitmap,   ops::GetStockNullBrush,
    ops::DeleteGdiObject, ops::SelectGdiObject, ops::CreateScreenCompatibleDc, ops::DeleteDc,
    ops::GetScreenDc,   ops::ReleaseScreenDc,  ops::DrawRectangle,            ops::DrawPolygon,
    ops::BlockTransfer,
};

// The images come from the backend in use.
cairo_surface_t* ScreenSurface() { return backend::CurrentBackend().Images->ScreenSurface(); }
cairo_surface_t* NewBitmapSurface(int width, int height) {
  return backend::CurrentBackend().Images->NewBitmapSurface(width, height);
}

}  // namespace fw::cairo_gdi
