/*
 * Issues the handles of the cairo GDI and keeps the records behind them in two tables, one for
 * objects and one for device contexts. Handles are rising numbers that are not issued twice, so a
 * failed lookup can tell a deleted handle from a foreign one. Gdi() makes the single registry,
 * stock objects included, on first use. Misuse goes to ReportGdiError, which aborts or, while
 * errors are collected, logs and returns; callers of the find methods therefore still have to
 * handle null.
 */
#include "framework/cairo/gdi_registry.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/cairo/drawing_inspection.h"

namespace fw::cairo_gdi {
namespace {

// Objects and contexts are numbered apart (bit 2 tells them), so that a
// context handle given as an object, or the reverse, is caught too.
constexpr std::uintptr_t FirstObjectHandle = 0x00A00000;
// Objects run 0xA00000, 0xA00008 and so on, contexts 0xD00004, 0xD0000C; with a step of 8 the two
// rows cannot meet, however far they grow.
constexpr std::uintptr_t FirstContextHandle = 0x00D00004;
constexpr std::uintptr_t HandleStep = 8;

// True for a number given out at some time, whether still live or not. After the six stock objects
// the next number is 0xA00030: 0xA00010 passes, while 0xA00030 is not yet issued and 0xA0000C has
// the wrong remainder.
bool WasIssued(std::uintptr_t number, std::uintptr_t first, std::uintptr_t next) {
  return number % HandleStep == first % HandleStep && number >= first && number < next;
}

struct ErrorLog {
  bool Collect = false;
  std::vector<std::string> Messages;
};

ErrorLog& Errors() {
  // Never freed, so that errors can still be logged while static objects are destroyed at exit.
  static ErrorLog* log = new ErrorLog;
  return *log;
}

std::uintptr_t Number(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

GdiRecord StockRecord(GdiKind kind) {
  GdiRecord record;
  record.Kind = kind;
  record.Stock = true;
  return record;
}

}  // namespace

const char* KindName(GdiKind kind) {
  switch (kind) {
    case GdiKind::Pen: return "pen";
    case GdiKind::Brush: return "brush";
    case GdiKind::Font: return "font";
    case GdiKind::Palette: return "palette";
    case GdiKind::Bitmap: return "bitmap";
  }
  return "object";
}

// Keeps one cairo context per device context and reuses it while the surface stays the same. The
// drawing options are set only on creation; the clip is redone only when it differs from
// CairoClip.
cairo_t* DcRecord::CairoFor(cairo_surface_t* surface, const TRect& clip) {
  if (Cairo && cairo_get_target(Cairo) != surface) DropCairo();
  if (!Cairo) {
    Cairo = cairo_create(surface);
    cairo_set_antialias(Cairo, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(Cairo, CAIRO_FILL_RULE_EVEN_ODD);
    // Round joins end a wide pen's edge at its corner, as GDI's lines do;
    // mitres would overshoot sharp corners.
    cairo_set_line_join(Cairo, CAIRO_LINE_JOIN_ROUND);
  } else if (clip == CairoClip) {
    return Cairo;
  } else {
    // cairo_clip can only narrow the present clip: without the reset, going from x 0..10 to 5..20
    // would leave 5..10.
    cairo_reset_clip(Cairo);
  }
  cairo_rectangle(Cairo, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
  // This also clears the path, so the clip rectangle does not become part of the next shape.
  cairo_clip(Cairo);
  CairoClip = clip;
  return Cairo;
}

void DcRecord::DropCairo() {
  if (Cairo) cairo_destroy(Cairo);
  // The null makes CairoFor create a new context next time and lets DropCairo be called twice.
  Cairo = nullptr;
}

std::string HandleText(const void* handle) {
  char text[32];
  std::snprintf(text, sizeof text, "%#lx", static_cast<unsigned long>(Number(handle)));
  return text;
}

GdiRegistry::GdiRegistry() : NextObject(FirstObjectHandle), NextContext(FirstContextHandle) {
  // What a new context holds, as the stock objects of Windows: a black
  // one-pixel pen, a white brush, the system font, the default palette and
  // a 1 x 1 monochrome bitmap.
  GdiRecord pen = StockRecord(GdiKind::Pen);
  pen.Color = Rgb(0, 0, 0);
  GdiRecord brush = StockRecord(GdiKind::Brush);
  brush.Color = Rgb(255, 255, 255);
  GdiRecord bitmap = StockRecord(GdiKind::Bitmap);
  bitmap.Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  bitmap.Monochrome = true;
  Defaults[static_cast<std::size_t>(GdiKind::Pen)] = AddObject(pen);
  Defaults[static_cast<std::size_t>(GdiKind::Brush)] = AddObject(brush);
  Defaults[static_cast<std::size_t>(GdiKind::Font)] = AddObject(StockRecord(GdiKind::Font));
  Defaults[static_cast<std::size_t>(GdiKind::Palette)] = AddObject(StockRecord(GdiKind::Palette));
  Defaults[static_cast<std::size_t>(GdiKind::Bitmap)] = AddObject(bitmap);
  GdiRecord nullBrush = StockRecord(GdiKind::Brush);
  nullBrush.PaintsNothing = true;
  StockNullBrush = AddObject(nullBrush);
  // Taken after the last stock object is added, so that LiveObjects starts at 0.
  StockCount = static_cast<int>(Objects.size());
}

GdiHandle GdiRegistry::AddObject(const GdiRecord& record) {
  const std::uintptr_t number = NextObject;
  NextObject += HandleStep;
  // A table node left by RemoveObject is used again if there is one, which saves an allocation;
  // the handle number is new all the same.
  if (FreeEntries.empty()) {
    Objects.emplace(number, record);
  } else {
    ObjectTable::node_type entry = std::move(FreeEntries.back());
    FreeEntries.pop_back();
    // The key may be changed only because the node is outside the table.
    entry.key() = number;
    // Overwrites the whole old record, including its pointer to a surface already destroyed.
    entry.mapped() = record;
    Objects.insert(std::move(entry));
  }
  return reinterpret_cast<GdiHandle>(number);
}

GdiRecord* GdiRegistry::FindObject(GdiHandle handle, const char* operation) {
  const auto found = Objects.find(Number(handle));
  if (found != Objects.end()) return &found->second;
  const std::uintptr_t number = Number(handle);
  if (!handle) {
    ReportGdiError(std::string(operation) + ": null object handle");
  } else if (WasIssued(number, FirstObjectHandle, NextObject)) {
    ReportGdiError(std::string(operation) + ": object " + HandleText(handle) + " was deleted");
  } else {
    ReportGdiError(std::string(operation) + ": " + HandleText(handle) + " is not a GDI object");
  }
  return nullptr;
}

// The quiet counterpart of FindObject, for callers to whom a dead handle is an ordinary answer.
GdiRecord* GdiRegistry::LookUpObject(GdiHandle handle) {
  const auto found = Objects.find(Number(handle));
  return found == Objects.end() ? nullptr : &found->second;
}

// Checks neither for stock objects nor for selection; DeleteGdiObject does both before it calls
// this.
void GdiRegistry::RemoveObject(GdiHandle handle) {
  const auto found = Objects.find(Number(handle));
  if (found == Objects.end()) return;
  if (found->second.Surface) cairo_surface_destroy(found->second.Surface);
  FreeEntries.push_back(Objects.extract(found));
}

DcHandle GdiRegistry::AddContext(const DcRecord& record) {
  const std::uintptr_t number = NextContext;
  NextContext += HandleStep;
  Contexts.emplace(number, record);
  return reinterpret_cast<DcHandle>(number);
}

DcRecord* GdiRegistry::FindContext(DcHandle handle, const char* operation) {
  const auto found = Contexts.find(Number(handle));
  if (found != Contexts.end()) return &found->second;
  const std::uintptr_t number = Number(handle);
  if (!handle) {
    ReportGdiError(std::string(operation) + ": null device context");
  } else if (WasIssued(number, FirstContextHandle, NextContext)) {
    ReportGdiError(std::string(operation) + ": device context " + HandleText(handle) + " was deleted or released");
  } else {
    ReportGdiError(std::string(operation) + ": " + HandleText(handle) + " is not a device context");
  }
  return nullptr;
}

void GdiRegistry::RemoveContext(DcHandle handle) {
  const auto found = Contexts.find(Number(handle));
  if (found == Contexts.end()) return;
  // Has to come before the erase, while the record still holds the pointer.
  found->second.DropCairo();
  Contexts.erase(found);
}

// Searches every slot of every context and stops at the first match. A stock object may have
// several holders, of which this names just one.
DcHandle GdiRegistry::ContextHolding(GdiHandle handle) const {
  for (const auto& [number, context] : Contexts) {
    for (GdiHandle selected : context.Selected) {
      if (selected == handle) return reinterpret_cast<DcHandle>(number);
    }
  }
  return nullptr;
}

// Nodes waiting in FreeEntries have left the table and are not counted.
int GdiRegistry::LiveObjects() const { return static_cast<int>(Objects.size()) - StockCount; }

GdiRegistry& Gdi() {
  static GdiRegistry* registry = new GdiRegistry;
  return *registry;
}

void ReportGdiError(const std::string& message) {
  ErrorLog& log = Errors();
  if (log.Collect) {
    log.Messages.push_back(message);
    return;
  }
  // Reached only when errors are not collected; the text is flushed first because abort need not
  // do so.
  std::fprintf(stderr, "GDI error: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

void ClearGdiErrors() { Errors().Messages.clear(); }

int LiveGdiObjects() { return Gdi().LiveObjects(); }
int LiveDeviceContexts() { return Gdi().LiveContexts(); }
// Switching collection off keeps the messages gathered so far; ClearGdiErrors removes them.
void CollectGdiErrors(bool collect) { Errors().Collect = collect; }
std::vector<std::string> GdiErrors() { return Errors().Messages; }

}  // namespace fw::cairo_gdi
