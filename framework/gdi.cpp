/*
 * Wraps GDI handles in owning objects and tracks what each device context has selected.
 * SelectObject goes through SelectHandle, which saves the object first found in the context, and
 * RestoreKind later puts it back. Derived destructors must restore first, then give up the
 * context, then clear the handle, because the base destructor deletes the owned pen and brush
 * last.
 */
#include "framework/gdi.h"

#include <utility>

#include "framework/backend.h"

namespace fw {

TGdiObject::TGdiObject(TGdiObject&& other) noexcept : Handle(std::exchange(other.Handle, nullptr)) {}

TGdiObject& TGdiObject::operator=(TGdiObject&& other) noexcept {
  // Without this check, a self-move would delete the handle and then keep it.
  if (this != &other) {
    if (Handle) backend::DeleteGdiObject(Handle);
    Handle = std::exchange(other.Handle, nullptr);
  }
  return *this;
}

TGdiObject::~TGdiObject() {
  if (Handle) backend::DeleteGdiObject(Handle);
}

TPen::TPen(const TColor& color, int width, int style)
    : TGdiObject(backend::CreatePen(style, width, color.GetValue())) {}

TBrush::TBrush(const TColor& color) : TGdiObject(backend::CreateSolidBrush(color.GetValue())) {}

TBitmap::TBitmap(const TDC& compatibleWith, int width, int height)
    : TGdiObject(backend::CreateCompatibleBitmap(compatibleWith.GetHandle(), width, height)),
      BitmapWidth(width),
      BitmapHeight(height) {}

GdiHandle StockNullBrush() { return backend::GetStockNullBrush(); }

TDC::~TDC() {
  // A derived destructor has put the initial objects back already; what
  // remains owned is no longer selected.
  OwnedPen.reset();
  OwnedBrush.reset();
}

// Only the first successful selection of a kind is recorded. If the context starts with pen S and
// then takes A and B, Initial holds S throughout, so restoring skips A.
bool TDC::SelectHandle(Kind kind, GdiHandle handle) {
  const GdiHandle previous = backend::SelectGdiObject(Handle, handle);
  if (!previous) return false;  // refused: the old selection stands
  if (!Initial[kind]) Initial[kind] = previous;
  return true;
}

// Clearing the slot makes a second restore do nothing and lets the next selection record afresh.
void TDC::RestoreKind(Kind kind) {
  if (Initial[kind]) {
    backend::SelectGdiObject(Handle, Initial[kind]);
    Initial[kind] = nullptr;
  }
}

// A refused pen leaves OwnedPen alone, because the owned one may still be selected.
void TDC::SelectObject(const TPen& pen) {
  if (SelectHandle(PenKind, pen.GetHandle())) OwnedPen.reset();
}

void TDC::SelectObject(const TBrush& brush) {
  if (SelectHandle(BrushKind, brush.GetHandle())) OwnedBrush.reset();
}

// Refused, the pen stays the argument's, which deletes it.
void TDC::SelectObject(TPen&& pen) {
  // The pen it replaces is deselected now and can go.
  if (SelectHandle(PenKind, pen.GetHandle())) OwnedPen.emplace(std::move(pen));
}

void TDC::SelectObject(TBrush&& brush) {
  if (SelectHandle(BrushKind, brush.GetHandle())) OwnedBrush.emplace(std::move(brush));
}

void TDC::SelectObject(const TBitmap& bitmap) { SelectHandle(BitmapKind, bitmap.GetHandle()); }

// Owned objects are deleted only after the initial ones are back, so none is deleted while
// selected. The bitmap is left to RestoreBitmap.
void TDC::RestoreObjects() {
  RestoreKind(PenKind);
  RestoreKind(BrushKind);
  RestoreKind(FontKind);
  RestoreKind(PaletteKind);
  OwnedPen.reset();
  OwnedBrush.reset();
}

void TDC::RestoreBitmap() { RestoreKind(BitmapKind); }

bool TDC::Rectangle(int left, int top, int right, int bottom) {
  return backend::DrawRectangle(Handle, left, top, right, bottom);
}

bool TDC::Polygon(const TPoint* points, int count) { return backend::DrawPolygon(Handle, points, count); }

bool TDC::BitBlt(int x, int y, int width, int height, const TDC& source, int sourceX, int sourceY,
                 std::uint32_t rop) {
  return backend::BlockTransfer(Handle, x, y, width, height, source.Handle, sourceX, sourceY, rop);
}

TMemoryDC::TMemoryDC() : TDC(backend::CreateScreenCompatibleDc()) {}

// A bitmap must leave the context before its owner can delete it, so the restore comes before
// DeleteDc.
TMemoryDC::~TMemoryDC() {
  TMemoryDC::RestoreObjects();
  backend::DeleteDc(GetHandle());
  ReleaseHandle();
}

void TMemoryDC::RestoreObjects() {
  TDC::RestoreObjects();
  RestoreBitmap();
}

TScreenDC::TScreenDC() : TDC(backend::GetScreenDc()) {}

TScreenDC::~TScreenDC() {
  RestoreObjects();
  backend::ReleaseScreenDc(GetHandle());
  ReleaseHandle();
}

// The base starts with a null handle because BeginPaint writes to PaintState, a member that is
// initialised only after the base.
TPaintDC::TPaintDC(WindowHandle window, TRect& paintRect, bool& erase)
    : TDC(nullptr), Window(window), PaintState(nullptr) {
  SetHandle(backend::BeginPaint(window, paintRect, erase, PaintState));
}

TPaintDC::~TPaintDC() {
  RestoreObjects();
  backend::EndPaint(Window, PaintState);
  ReleaseHandle();
}

}  // namespace fw
