// Rectangle, Polygon and BitBlt on the contexts' images, with GDI's pixel
// coverage: flat colours, no antialiasing.
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/cairo/cosmetic_line.h"
#include "framework/cairo/gdi_registry.h"
#include "framework/cairo/pixel_format.h"
#include "framework/cairo/polygon_clip.h"
#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"

namespace fw::cairo_gdi::ops {

namespace {

using cairo_gdi::DcKind;
using cairo_gdi::DcRecord;
using cairo_gdi::Gdi;
using cairo_gdi::GdiKind;
using cairo_gdi::GdiRecord;

// A rectangle in 64 bits, so that coordinates plus origins never overflow.
struct Box {
  std::int64_t left, top, right, bottom;
};

TRect Within(const Box& box, const TRect& bounds) {
  const auto clamp = [](std::int64_t value, std::int32_t low, std::int32_t high) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, high));
  };
  return Intersection({clamp(box.left, bounds.left, bounds.right),
                                      clamp(box.top, bounds.top, bounds.bottom),
                                      clamp(box.right, bounds.left, bounds.right),
                                      clamp(box.bottom, bounds.top, bounds.bottom)},
                                     bounds);
}

// Where a context draws: its image, its origin on it and the part of the
// image it may change.
struct Target {
  cairo_surface_t* Surface = nullptr;
  cairo_gdi::WindowSink* Sink = nullptr;  // pixels go straight to the window
  std::int64_t OriginX = 0;
  std::int64_t OriginY = 0;
  TRect Clip;  // image coordinates
  TRect Bounds;  // the image's, or the window's behind a sink
  // A window context's clip of several rectangles (client coordinates),
  // each drawn through in turn; empty when Clip alone is the clip.
  std::span<const TRect> ClipParts;
  bool Monochrome = false;
  DcRecord* Context = nullptr;

  Box ToImage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) const {
    return {left + OriginX, top + OriginY, right + OriginX, bottom + OriginY};
  }
  // Calls draw with the target clipped to each rectangle of its clip.
  template <class Draw>
  void ForEachClip(Draw draw) const {
    if (ClipParts.empty()) {
      if (!Clip.IsEmpty()) draw(*this);
      return;
    }
    Target part = *this;
    for (const TRect& rect : ClipParts) {
      part.Clip = Within(ToImage(rect.left, rect.top, rect.right, rect.bottom), Bounds);
      if (!part.Clip.IsEmpty()) draw(part);
    }
  }
  ColorRef Shade(ColorRef color) const { return Monochrome ? cairo_gdi::ToMonochrome(color) : color; }
  const GdiRecord& Selected(GdiKind kind) const {
    return *Gdi().LookUpObject(Context->Selected[static_cast<std::size_t>(kind)]);
  }
  // The context's cairo context on this image, clipped to Clip.
  cairo_t* Cairo() const { return Context->CairoFor(Surface, Clip); }
};

// What a block transfer may send straight to a window behind a sink,
// other drawing needs as pixels.
enum class Use { Pixels, Transfer };

std::optional<Target> TargetOf(DcHandle dc, const char* operation, Use use = Use::Pixels) {
  DcRecord* context = Gdi().FindContext(dc, operation);
  if (!context) return std::nullopt;
  Target target;
  target.Context = context;
  if (context->Kind == DcKind::Memory) {
    const GdiRecord& bitmap = *Gdi().LookUpObject(context->Selected[static_cast<std::size_t>(GdiKind::Bitmap)]);
    target.Surface = bitmap.Surface;
    target.Monochrome = bitmap.Monochrome;
  } else if (context->Sink) {
    target.Sink = use == Use::Transfer ? context->Sink : nullptr;
    target.Surface = use == Use::Transfer ? nullptr : context->Sink->DrawingSurface();
  } else {
    target.Surface = context->Surface;
  }
  target.OriginX = context->Origin.x;
  target.OriginY = context->Origin.y;
  const TRect bounds = target.Surface ? cairo_gdi::SurfaceBounds(target.Surface)
                                      : TRect{0, 0, context->SinkSize.cx, context->SinkSize.cy};
  target.Bounds = bounds;
  target.Clip = context->Clipped ? Within(target.ToImage(context->Clip.left, context->Clip.top,
                                                         context->Clip.right, context->Clip.bottom),
                                          bounds)
                                 : bounds;
  if (context->ClipParts.size() > 1) target.ClipParts = context->ClipParts;
  return target;
}

void Fill(const Target& target, const Box& box, ColorRef color) {
  target.ForEachClip([&box, color](const Target& part) {
    cairo_gdi::FillPixels(part.Surface, Within(box, part.Clip), part.Shade(color));
  });
}

// The points of the polygon being drawn and the clip's working room, kept
// from one polygon to the next so that drawing allocates nothing once
// they are large enough.
struct PathBuffers {
  std::vector<cairo_gdi::PointD> Points;
  std::vector<cairo_gdi::PointD> Scratch;
};

PathBuffers& PolygonBuffers() {
  static PathBuffers buffers;
  return buffers;
}

// The polygon as cairo's current path. Vertices sit on pixel centres;
// anything farther out than a pen of the given width can reach into the
// clip rectangle is cut away first. False, and no path, when nothing is
// left.
bool PolygonPath(const Target& target, const TPoint* points, int count, int penWidth) {
  PathBuffers& buffers = PolygonBuffers();
  std::vector<cairo_gdi::PointD>& polygon = buffers.Points;
  polygon.clear();
  for (int i = 0; i < count; ++i) {
    polygon.push_back({static_cast<double>(points[i].x + target.OriginX) + 0.5,
                       static_cast<double>(points[i].y + target.OriginY) + 0.5});
  }
  const double margin = penWidth + 2.0;
  cairo_gdi::ClipPolygonToBox(polygon, buffers.Scratch, target.Clip.left - margin, target.Clip.top - margin,
                              target.Clip.right + margin, target.Clip.bottom + margin);
  if (polygon.empty()) return false;
  cairo_t* cr = target.Cairo();
  cairo_move_to(cr, polygon.front().x, polygon.front().y);
  for (std::size_t i = 1; i < polygon.size(); ++i) cairo_line_to(cr, polygon[i].x, polygon[i].y);
  cairo_close_path(cr);
  return true;
}

// A one-pixel outline: every edge, the last closing back to the first
// point, each without its last pixel (which the next edge starts on).
void DrawOutline(const Target& target, const TPoint* points, int count, ColorRef color) {
  cairo_surface_flush(target.Surface);
  const cairo_gdi::LinePixels pixels{cairo_image_surface_get_data(target.Surface),
                                     cairo_image_surface_get_stride(target.Surface), target.Clip,
                                     cairo_gdi::ToPixel(color)};
  for (int i = 0; i < count; ++i) {
    const TPoint& from = points[i];
    const TPoint& to = points[i + 1 < count ? i + 1 : 0];
    cairo_gdi::DrawCosmeticLine(pixels, from.x + target.OriginX, from.y + target.OriginY, to.x + target.OriginX,
                                to.y + target.OriginY);
  }
  cairo_surface_mark_dirty_rectangle(target.Surface, target.Clip.left, target.Clip.top,
                                     target.Clip.right - target.Clip.left, target.Clip.bottom - target.Clip.top);
}

void SetSource(cairo_t* cr, ColorRef color) {
  cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

// Copies area of the destination image (its coordinates) from the source
// shifted by (shiftX, shiftY): straight to the window behind a sink, else
// pixel rows.
void Copy(const Target& to, const Target& from, const TRect& area, std::int64_t shiftX, std::int64_t shiftY) {
  if (area.IsEmpty()) return;
  if (to.Sink) {
    to.Sink->PutImage(from.Surface,
                      {static_cast<std::int32_t>(area.left - shiftX), static_cast<std::int32_t>(area.top - shiftY),
                       static_cast<std::int32_t>(area.right - shiftX), static_cast<std::int32_t>(area.bottom - shiftY)},
                      {area.left, area.top});
    return;
  }
  const auto bytes = static_cast<std::size_t>(area.right - area.left) * 4;
  cairo_surface_flush(from.Surface);
  cairo_surface_flush(to.Surface);
  const unsigned char* sourceData = cairo_image_surface_get_data(from.Surface);
  const std::int64_t sourceStride = cairo_image_surface_get_stride(from.Surface);
  unsigned char* destData = cairo_image_surface_get_data(to.Surface);
  const std::int64_t destStride = cairo_image_surface_get_stride(to.Surface);
  // Within one image the rows go in the order that reads each source row
  // before it is overwritten; memmove takes care of overlap within a row.
  const bool upward = from.Surface == to.Surface && shiftY > 0;
  const std::int64_t rows = area.bottom - area.top;
  for (std::int64_t i = 0; i < rows; ++i) {
    const std::int64_t dy = upward ? area.bottom - 1 - i : area.top + i;
    unsigned char* destRow = destData + dy * destStride + std::int64_t{area.left} * 4;
    std::memmove(destRow, sourceData + (dy - shiftY) * sourceStride + (area.left - shiftX) * 4, bytes);
    if (to.Monochrome && !from.Monochrome) {
      for (std::size_t offset = 0; offset < bytes; offset += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, destRow + offset, 4);
        pixel = cairo_gdi::ToPixel(cairo_gdi::ToMonochrome(cairo_gdi::FromPixel(pixel)));
        std::memcpy(destRow + offset, &pixel, 4);
      }
    }
  }
  cairo_surface_mark_dirty_rectangle(to.Surface, area.left, area.top, area.right - area.left,
                                     area.bottom - area.top);
}

}  // namespace

bool DrawRectangle(DcHandle dc, int left, int top, int right, int bottom) {
  const auto target = TargetOf(dc, "Rectangle");
  if (!target) return false;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return true;
  const GdiRecord& pen = target->Selected(GdiKind::Pen);
  const GdiRecord& brush = target->Selected(GdiKind::Brush);
  const Box outer = target->ToImage(left, top, right, bottom);
  if (pen.PaintsNothing) {
    // Without a pen GDI fills one pixel less on the right and at the bottom.
    if (!brush.PaintsNothing) Fill(*target, {outer.left, outer.top, outer.right - 1, outer.bottom - 1}, brush.Color);
    return true;
  }
  if (!brush.PaintsNothing) Fill(*target, outer, brush.Color);
  // The pen runs along the outermost pixels, a wider pen centred on them.
  const std::int64_t width = pen.PenWidth;
  const std::int64_t before = (width - 1) / 2;
  const Box frame{outer.left - before, outer.top - before, outer.right - 1 - before + width,
                  outer.bottom - 1 - before + width};
  Fill(*target, {frame.left, frame.top, frame.right, frame.top + width}, pen.Color);
  Fill(*target, {frame.left, frame.bottom - width, frame.right, frame.bottom}, pen.Color);
  Fill(*target, {frame.left, frame.top, frame.left + width, frame.bottom}, pen.Color);
  Fill(*target, {frame.right - width, frame.top, frame.right, frame.bottom}, pen.Color);
  return true;
}

bool DrawPolygon(DcHandle dc, const TPoint* points, int count) {
  const auto target = TargetOf(dc, "Polygon");
  if (!target) return false;
  if (!points || count < 2) return false;  // as GDI answers
  const GdiRecord& pen = target->Selected(GdiKind::Pen);
  const GdiRecord& brush = target->Selected(GdiKind::Brush);
  if (pen.PaintsNothing && brush.PaintsNothing) return true;
  // A one-pixel pen is drawn by the line walk below, every other one by
  // cairo along with the fill.
  const bool cosmeticPen = !pen.PaintsNothing && pen.PenWidth == 1;
  const bool cairoPen = !pen.PaintsNothing && !cosmeticPen;
  target->ForEachClip([&](const Target& part) {
    if ((!brush.PaintsNothing || cairoPen) && PolygonPath(part, points, count, cairoPen ? pen.PenWidth : 0)) {
      cairo_t* cr = part.Cairo();
      if (!brush.PaintsNothing) {
        SetSource(cr, part.Shade(brush.Color));
        cairo_fill_preserve(cr);
      }
      if (cairoPen) {
        SetSource(cr, part.Shade(pen.Color));
        cairo_set_line_width(cr, pen.PenWidth);
        cairo_stroke_preserve(cr);
      }
      cairo_new_path(cr);
    }
    if (cosmeticPen) DrawOutline(part, points, count, part.Shade(pen.Color));
  });
  return true;
}

bool BlockTransfer(DcHandle dest, int x, int y, int width, int height, DcHandle source, int sourceX, int sourceY,
                   std::uint32_t rop) {
  const auto to = TargetOf(dest, "BitBlt", Use::Transfer);
  const auto from = TargetOf(source, "BitBlt");
  if (!to || !from) return false;
  if (rop != Rop::SrcCopy) {
    cairo_gdi::ReportGdiError("BitBlt: only SRCCOPY is drawn by the cairo GDI");
    return false;
  }
  if (width <= 0 || height <= 0) return true;
  // The source rectangle, moved onto the destination image, limits the copy
  // as much as the destination's own clip does.
  const Box wanted = to->ToImage(x, y, std::int64_t{x} + width, std::int64_t{y} + height);
  const std::int64_t shiftX = wanted.left - (sourceX + from->OriginX);
  const std::int64_t shiftY = wanted.top - (sourceY + from->OriginY);
  const Box limited{std::max<std::int64_t>(wanted.left, from->Clip.left + shiftX),
                    std::max<std::int64_t>(wanted.top, from->Clip.top + shiftY),
                    std::min<std::int64_t>(wanted.right, from->Clip.right + shiftX),
                    std::min<std::int64_t>(wanted.bottom, from->Clip.bottom + shiftY)};
  to->ForEachClip([&](const Target& part) { Copy(part, *from, Within(limited, part.Clip), shiftX, shiftY); });
  return true;
}

}  // namespace fw::cairo_gdi::ops
