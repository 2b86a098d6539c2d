// BeginPaint and EndPaint: the paint record lives from one to the other.
#include "framework/backend.h"
#include "framework/win32/win32_api.h"

namespace fw::backend {

DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state) {
  auto* paint = new PAINTSTRUCT{};
  const HDC dc = ::BeginPaint(win32::ToHwnd(window), paint);
  paintRect = {paint->rcPaint.left, paint->rcPaint.top, paint->rcPaint.right, paint->rcPaint.bottom};
  erase = paint->fErase != FALSE;
  state = paint;
  return win32::FromHdc(dc);
}

void EndPaint(WindowHandle window, void* state) {
  auto* paint = static_cast<PAINTSTRUCT*>(state);
  if (!paint) return;
  ::EndPaint(win32::ToHwnd(window), paint);
  delete paint;
}

}  // namespace fw::backend
