// InvalidateRect, BeginPaint and EndPaint: the paint record lives from
// one to the other.
#include "framework/win32/win32_api.h"

namespace fw::win32 {
namespace {

bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase) {
  // Null marks the whole client area for repainting, which an empty rectangle would not do.
  if (!rect) return InvalidateRect(ToHwnd(window), nullptr, erase ? TRUE : FALSE) != 0;
  const RECT area{rect->left, rect->top, rect->right, rect->bottom};
  return InvalidateRect(ToHwnd(window), &area, erase ? TRUE : FALSE) != 0;
}


DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state) {
  // On the heap because it must outlive this call: state carries its ownership to the caller, who
  // hands it to EndPaint exactly once, even when the returned context is null.
  auto* paint = new PAINTSTRUCT{};
  const HDC dc = ::BeginPaint(ToHwnd(window), paint);
  paintRect = {paint->rcPaint.left, paint->rcPaint.top, paint->rcPaint.right, paint->rcPaint.bottom};
  // True when the background still has to be erased by the caller.
  erase = paint->fErase != FALSE;
  state = paint;
  return FromHdc(dc);
}

void EndPaint(WindowHandle window, void* state) {
  auto* paint = static_cast<PAINTSTRUCT*>(state);
  if (!paint) return;
  ::EndPaint(ToHwnd(window), paint);
  delete paint;
}

}  // namespace

const backend::PaintOps PaintOps = {InvalidateWindowRect, BeginPaint, EndPaint};

}  // namespace fw::win32
