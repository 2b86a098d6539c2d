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

class PaintRecord final : public cairo_gdi::WindowSink {
 public:
  PaintRecord(WindowHandle window, std::vector<TRect> clip) : Clip(std::move(clip)), Window(window) {
    WindowRecord* record = FindLiveRecord(Window);
    if (!record || !record->OnOutputs || Clip.empty()) return;
    const TRect client = record->ClientRect();
    OnSurface = BeginSurfacePaint({client.right, client.bottom}, Clip);
  }

  void PutImage(cairo_surface_t* source, const TRect& sourceArea, TPoint windowPoint) override {
    cairo_surface_t* target = Target();
    if (!target) return;
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source, windowPoint.x - sourceArea.left, windowPoint.y - sourceArea.top);
    cairo_rectangle(cr, windowPoint.x, windowPoint.y, static_cast<double>(sourceArea.Width()),
                    static_cast<double>(sourceArea.Height()));
    cairo_fill(cr);
    cairo_destroy(cr);
  }

  cairo_surface_t* DrawingSurface() override {
    cairo_surface_t* target = Target();
    // A window gone during its own paint draws into nothing visible.
    return target ? target : cairo_gdi::ScreenSurface();
  }

  void Finish() {
    if (OnSurface) {
      EndSurfacePaint(Clip);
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
