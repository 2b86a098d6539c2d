// GDI objects, device contexts and drawing.
#include <vector>

#include "framework/win32/win32_api.h"

namespace fw::win32 {
namespace {


GdiHandle CreatePen(int style, int width, ColorRef color) { return FromGdiObject(::CreatePen(style, width, color)); }

GdiHandle CreateSolidBrush(ColorRef color) { return FromGdiObject(::CreateSolidBrush(color)); }

// The bitmap takes the colour format of dc. A memory context that still holds its initial
// monochrome bitmap yields a monochrome one, so pass a screen context for colour.
GdiHandle CreateCompatibleBitmap(DcHandle dc, int width, int height) {
  return FromGdiObject(::CreateCompatibleBitmap(ToHdc(dc), width, height));
}

// A stock object belongs to the system and needs no deletion; shapes drawn with it selected keep
// their interior unfilled.
GdiHandle GetStockNullBrush() { return FromGdiObject(GetStockObject(NULL_BRUSH)); }

bool DeleteGdiObject(GdiHandle object) { return DeleteObject(ToGdiObject(object)) != 0; }

// Returns the object selected before, which the caller selects back before deleting this one.
GdiHandle SelectGdiObject(DcHandle dc, GdiHandle object) {
  return FromGdiObject(SelectObject(ToHdc(dc), ToGdiObject(object)));
}

// The new memory context holds a one-pixel bitmap, so a real one must be selected before drawing.
DcHandle CreateScreenCompatibleDc() { return FromHdc(CreateCompatibleDC(nullptr)); }

bool DeleteDc(DcHandle dc) { return DeleteDC(ToHdc(dc)) != 0; }

// Pair with ReleaseScreenDc, not DeleteDc.
DcHandle GetScreenDc() { return FromHdc(GetWindowDC(nullptr)); }

void ReleaseScreenDc(DcHandle dc) { ReleaseDC(nullptr, ToHdc(dc)); }

bool DrawRectangle(DcHandle dc, int left, int top, int right, int bottom) {
  return Rectangle(ToHdc(dc), left, top, right, bottom) != 0;
}

bool DrawPolygon(DcHandle dc, const TPoint* points, int count) {
  // Tested before the cast below, which would turn a negative count into a huge vector size.
  if (count <= 0 || !points) return false;  // as Polygon answers
  std::vector<POINT> converted(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < converted.size(); ++i) converted[i] = {points[i].x, points[i].y};
  return Polygon(ToHdc(dc), converted.data(), count) != 0;
}

bool BlockTransfer(DcHandle dest, int x, int y, int width, int height, DcHandle source, int sourceX, int sourceY,
                   std::uint32_t rop) {
  return BitBlt(ToHdc(dest), x, y, width, height, ToHdc(source), sourceX, sourceY, rop) != 0;
}

}  // namespace

const backend::GdiOps GdiOps = {
    CreatePen,     CreateSolidBrush, CreateCompatibleBitmap,   GetStockNullBrush, DeleteGdiObject,
    SelectGdiObject, CreateScreenCompatibleDc, DeleteDc, GetScreenDc, ReleaseScreenDc,
    DrawRectangle, DrawPolygon,      BlockTransfer,
};

}  // namespace fw::win32
