// The cairo GDI's records: objects and device contexts behind their
// handles, the stock objects, and the error report for misuse.
//
// Handles are numbers that are never reused, so a deleted handle is told
// apart from one that was never made.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/types.h"

namespace fw::cairo_gdi {

class WindowSink;

enum class GdiKind { Pen, Brush, Font, Palette, Bitmap };
inline constexpr std::size_t GdiKindCount = 5;

const char* KindName(GdiKind kind);

// An object's record. A bitmap's image belongs to the registry once the
// record is added, and goes when the object is removed.
struct GdiRecord {
  GdiKind Kind = GdiKind::Pen;
  bool Stock = false;
  // Pens and brushes.
  ColorRef Color = 0;
  bool PaintsNothing = false;  // PS_NULL pen or NULL_BRUSH
  int PenWidth = 1;
  // Bitmaps: an RGB24 image; a monochrome bitmap holds only black and white.
  cairo_surface_t* Surface = nullptr;
  bool Monochrome = false;
};

enum class DcKind { Memory, Screen, Window };

struct DcRecord {
  DcKind Kind = DcKind::Memory;
  // Where the context's (0, 0) lies on its surface, and, for a window
  // context, the rectangle it may draw into, in its own coordinates.
  TPoint Origin;
  // Where a screen or window context draws (a memory context draws into
  // its selected bitmap).
  cairo_surface_t* Surface = nullptr;
  // A window context whose pixels are the backend's (Surface is null).
  WindowSink* Sink = nullptr;
  TSize SinkSize;
  bool Clipped = false;
  TRect Clip;                   // the clip's bounding box
  std::vector<TRect> ClipParts;  // a window context's clip, each within Clip
  std::array<GdiHandle, GdiKindCount> Selected{};

  // One cairo context for what this context draws with cairo: made at
  // the first use on an image, kept while the image and the clip (image
  // coordinates) stay the same, so that a paint makes at most one.
  cairo_t* CairoFor(cairo_surface_t* surface, const TRect& clip);
  // Lets it go: when the image it draws on is deselected, and with the
  // context itself.
  void DropCairo();

 private:
  cairo_t* Cairo = nullptr;
  TRect CairoClip;
};

class GdiRegistry {
 public:
  GdiRegistry();

  GdiHandle AddObject(const GdiRecord& record);
  // The live record, or null after reporting a deleted, unknown or null
  // handle as an error of the named operation.
  GdiRecord* FindObject(GdiHandle handle, const char* operation);
  // The live record or null, reporting nothing.
  GdiRecord* LookUpObject(GdiHandle handle);
  void RemoveObject(GdiHandle handle);

  DcHandle AddContext(const DcRecord& record);
  DcRecord* FindContext(DcHandle handle, const char* operation);
  void RemoveContext(DcHandle handle);
  // The first context the object is selected into, or null.
  DcHandle ContextHolding(GdiHandle handle) const;

  GdiHandle Stock(GdiKind kind) const { return Defaults[static_cast<std::size_t>(kind)]; }
  GdiHandle NullBrush() const { return StockNullBrush; }

  int LiveObjects() const;
  int LiveContexts() const { return static_cast<int>(Contexts.size()); }

 private:
  using ObjectTable = std::map<std::uintptr_t, GdiRecord>;
  ObjectTable Objects;
  // The table's entries of removed objects, given to new ones under
  // their new handles: a pen or brush made for every polygon of every
  // paint costs no memory allocation.
  std::vector<ObjectTable::node_type> FreeEntries;
  std::map<std::uintptr_t, DcRecord> Contexts;
  std::uintptr_t NextObject;
  std::uintptr_t NextContext;
  std::array<GdiHandle, GdiKindCount> Defaults{};
  GdiHandle StockNullBrush = nullptr;
  int StockCount = 0;
};

// The one registry of the process (never destroyed, so that objects
// alive at exit can still be deleted by late destructors).
GdiRegistry& Gdi();

// Misuse of the GDI: to stderr and abort, or to the log when collecting.
void ReportGdiError(const std::string& message);
void ClearGdiErrors();

std::string HandleText(const void* handle);

}  // namespace fw::cairo_gdi
