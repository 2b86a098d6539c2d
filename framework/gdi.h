// Drawing: colours, GDI objects and device contexts.
//
// A device context remembers the objects it held before the first
// selection of each kind and puts them back on RestoreObjects. A pen or
// brush selected by value (an rvalue) belongs to the context from then on
// and is deleted as soon as it is no longer selected; an object selected
// by reference stays its owner's, who must not delete it while it is
// selected.
#pragma once

#include <optional>

#include "framework/constants.h"
#include "framework/types.h"

namespace fw {

class TColor {
 public:
  explicit TColor(ColorRef value) : Value(value) {}
  ColorRef GetValue() const { return Value; }
  std::uint8_t Red() const { return static_cast<std::uint8_t>(Value & 0xFF); }
  std::uint8_t Green() const { return static_cast<std::uint8_t>((Value >> 8) & 0xFF); }
  std::uint8_t Blue() const { return static_cast<std::uint8_t>((Value >> 16) & 0xFF); }
  friend bool operator==(const TColor&, const TColor&) = default;

 private:
  ColorRef Value;
};

// Owns one GDI object and deletes it on destruction.
class TGdiObject {
 public:
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;
  TGdiObject(TGdiObject&& other) noexcept;
  TGdiObject& operator=(TGdiObject&& other) noexcept;
  virtual ~TGdiObject();

  GdiHandle GetHandle() const { return Handle; }
  bool IsValid() const { return Handle != nullptr; }

 protected:
  explicit TGdiObject(GdiHandle handle) : Handle(handle) {}

 private:
  GdiHandle Handle;
};

class TPen : public TGdiObject {
 public:
  // Width 0 draws one pixel wide whatever the mapping.
  explicit TPen(const TColor& color, int width = 0, int style = Ps::Solid);
};

class TBrush : public TGdiObject {
 public:
  explicit TBrush(const TColor& color);  // a solid brush
};

class TDC;

class TBitmap : public TGdiObject {
 public:
  // A device-dependent bitmap compatible with the given context.
  TBitmap(const TDC& compatibleWith, int width, int height);
  int Width() const { return BitmapWidth; }
  int Height() const { return BitmapHeight; }

 private:
  int BitmapWidth;
  int BitmapHeight;
};

// The stock NULL_BRUSH, which paints nothing. Never deleted.
GdiHandle StockNullBrush();

class TDC {
 public:
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;
  virtual ~TDC();

  DcHandle GetHandle() const { return Handle; }

  void SelectObject(const TPen& pen);
  void SelectObject(const TBrush& brush);
  void SelectObject(TPen&& pen);
  void SelectObject(TBrush&& brush);
  void SelectObject(const TBitmap& bitmap);

  // Puts back the initial pen, brush, font and palette, and deletes the
  // pen and brush the context owned.
  virtual void RestoreObjects();

  bool Rectangle(int left, int top, int right, int bottom);
  bool Rectangle(const TRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
  // Filled in the alternate (even-odd) mode and outlined with the current pen.
  bool Polygon(const TPoint* points, int count);
  bool BitBlt(int x, int y, int width, int height, const TDC& source, int sourceX, int sourceY,
              std::uint32_t rop = Rop::SrcCopy);

 protected:
  explicit TDC(DcHandle handle) : Handle(handle) {}
  // Puts back the initial bitmap, if a bitmap was ever selected.
  void RestoreBitmap();
  void SetHandle(DcHandle handle) { Handle = handle; }
  // For a derived destructor: the handle is no longer usable.
  void ReleaseHandle() { Handle = nullptr; }

 private:
  enum Kind { PenKind, BrushKind, FontKind, PaletteKind, BitmapKind, KindCount };
  bool SelectHandle(Kind kind, GdiHandle handle);
  void RestoreKind(Kind kind);

  DcHandle Handle;
  GdiHandle Initial[KindCount] = {};
  // Held in place, so that a pen and brush selected for every polygon
  // cost no memory allocation.
  std::optional<TPen> OwnedPen;
  std::optional<TBrush> OwnedBrush;
};

// A memory context compatible with the screen. On destruction it puts back
// its initial bitmap and objects, then deletes itself.
class TMemoryDC : public TDC {
 public:
  TMemoryDC();
  ~TMemoryDC() override;
  // The initial pen, brush, font and palette, then the initial bitmap.
  void RestoreObjects() override;
};

// The context of the whole screen (the window context of no window).
class TScreenDC : public TDC {
 public:
  TScreenDC();
  ~TScreenDC() override;
};

// The context the paint hook draws on, between BeginPaint and EndPaint.
class TPaintDC : public TDC {
 public:
  TPaintDC(WindowHandle window, TRect& paintRect, bool& erase);
  ~TPaintDC() override;

 private:
  WindowHandle Window;
  void* PaintState;
};

}  // namespace fw
