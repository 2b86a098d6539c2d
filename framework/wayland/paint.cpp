// Painting on Wayland (linux/sink_paint.h): a paint draws straight into
// the primary output surface's next buffer where that surface has the
// window's size (block transfers copy into it, one rectangle of the clip
// at a time), and its end shows it with the clip as damage: one copy a
// frame. Otherwise (the surface not yet of the window's size, or both its
// buffers held) the paint draws into the window's picture, which is shown
// fitted to the surface or copied to a buffer once one is free. While the
// compositor has not shown the last picture (no frame callback yet: its
// output may be off), the window is not painted again; its invalid
// region grows until it is.
#include <pixman.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"
#include "framework/linux/sink_paint.h"
#include "framework/system.h"
#include "framework/wayland/session.h"
#include "framework/wayland/windows.h"

namespace fw::wayland {
namespace {

cairo_surface_t* PictureOf(WindowRecord& record) { return record.Picture.SizedFor(record.ClientRect()); }

pixman_image_t* PixmanView(cairo_surface_t* image, pixman_format_code_t format) {
  return pixman_image_create_bits(format, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
                                  reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image)),
                                  cairo_image_surface_get_stride(image));
}

// Copies area of an RGB24 image to target (the same layout) at point, the
// unused byte set: a compositor, and its screenshots, show the pixels
// opaque only then. pixman's source copy from x8r8g8b8 to a8r8g8b8 sets it
// with its vector paths; a loop of ours ran at a third of memcpy's speed.
void CopyOpaque(cairo_surface_t* source, const TRect& area, cairo_surface_t* target, TPoint point) {
  const TRect to = Intersection({point.x, point.y, static_cast<std::int32_t>(point.x + area.Width()),
                                 static_cast<std::int32_t>(point.y + area.Height())},
                                cairo_gdi::SurfaceBounds(target));
  if (to.IsEmpty()) return;
  cairo_surface_flush(source);
  cairo_surface_flush(target);
  pixman_image_t* from = PixmanView(source, PIXMAN_x8r8g8b8);
  pixman_image_t* into = PixmanView(target, PIXMAN_a8r8g8b8);
  if (from && into) {
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, into, to.left + area.left - point.x,
                             to.top + area.top - point.y, 0, 0, to.left, to.top, to.Width(), to.Height());
  }
  if (from) pixman_image_unref(from);
  if (into) pixman_image_unref(into);
  cairo_surface_mark_dirty_rectangle(target, to.left, to.top, to.right - to.left, to.bottom - to.top);
}

class PaintRecord final : public cairo_gdi::WindowSink {
 public:
  PaintRecord(WindowHandle window, std::vector<TRect> clip) : Clip(std::move(clip)), Window(window) {
    WindowRecord* record = FindLiveRecord(Window);
    if (!record || !record->OnOutputs || Clip.empty()) return;
    const TRect client = record->ClientRect();
    OnSurface = BeginSurfacePaint({client.right, client.bottom}, Clip);
  }

  void PutImage(cairo_surface_t* source, const TRect& sourceArea, TPoint windowPoint) override {
    if (cairo_surface_t* target = Target()) CopyOpaque(source, sourceArea, target, windowPoint);
  }

  cairo_surface_t* DrawingSurface() override {
    cairo_surface_t* target = Target();
    // A window gone during its own paint draws into nothing visible.
    return target ? target : cairo_gdi::ScreenSurface();
  }

  void Finish() {
    if (OnSurface) {
      EndSurfacePaint(Clip);
      // The surface's buffers hold the window's pixels now: a picture of
      // its own would only be out of date.
      if (WindowRecord* record = FindLiveRecord(Window)) record->Picture.Reset();
      return;
    }
    WindowRecord* record = FindLiveRecord(Window);
    if (!record || !record->Picture.Get() || !record->OnOutputs) return;
    TRect painted;
    for (const TRect& part : Clip) painted = Union(painted, part);
    PresentPicture(record->Picture.Get(), painted);
  }

  const std::vector<TRect> Clip;
  DcHandle Dc = nullptr;

 private:
  cairo_surface_t* Target() {
    if (OnSurface) return OnSurface;
    WindowRecord* record = FindLiveRecord(Window);
    return record ? PictureOf(*record) : nullptr;
  }

  WindowHandle Window;
  cairo_surface_t* OnSurface = nullptr;  // the surface's buffer, when the paint draws there
};

}  // namespace

}  // namespace fw::wayland

namespace fw::wayland::ops {

// Nothing draws on a Wayland screen: what is drawn on the screen's
// context goes to a one-pixel scratch image.
cairo_surface_t* ScreenSurface() {
  return cairo_gdi::ScratchImage();
}

cairo_surface_t* NewBitmapSurface(int width, int height) {
  return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
}

}  // namespace fw::wayland::ops

namespace fw::wayland {

using Paints = linux_saver::SinkPaintOps<Native, PaintRecord>;

const backend::PaintOps PaintOps = {Paints::InvalidateWindowRect, Paints::BeginPaint, Paints::EndPaint};
const backend::CairoImageOps CairoImageOps = {ops::ScreenSurface, ops::NewBitmapSurface};

}  // namespace fw::wayland
