// Painting on Wayland (window_rules/sink_paint.h): a paint draws into
// the window's picture (block transfers copy into it), and its end shows
// the painted rectangle on the primary output's surface.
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
  PaintRecord(WindowHandle window, std::vector<TRect> clip) : Clip(std::move(clip)), Window(window) {}

  void PutImage(cairo_surface_t* source, const TRect& sourceArea, TPoint windowPoint) override {
    WindowRecord* record = FindLiveRecord(Window);
    if (!record) return;
    cairo_t* cr = cairo_create(PictureOf(*record));
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source, windowPoint.x - sourceArea.left, windowPoint.y - sourceArea.top);
    cairo_rectangle(cr, windowPoint.x, windowPoint.y, static_cast<double>(sourceArea.Width()),
                    static_cast<double>(sourceArea.Height()));
    cairo_fill(cr);
    cairo_destroy(cr);
  }

  cairo_surface_t* DrawingSurface() override {
    WindowRecord* record = FindLiveRecord(Window);
    // A window gone during its own paint draws into nothing visible.
    if (!record) return cairo_gdi::ScreenSurface();
    return PictureOf(*record);
  }

  void Finish() {
    WindowRecord* record = FindLiveRecord(Window);
    if (!record || !record->Picture.Get() || !record->OnOutputs) return;
    TRect painted;
    for (const TRect& part : Clip) painted = Union(painted, part);
    PresentPicture(record->Picture.Get(), painted);
  }

  const std::vector<TRect> Clip;
  DcHandle Dc = nullptr;

 private:
  WindowHandle Window;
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
