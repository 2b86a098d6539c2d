// Invalid regions and BeginPaint/EndPaint on X. A paint's block transfers
// go straight from the bitmap to the window (window_pixels.h), one put a
// rectangle of the paint's clip; anything drawn on the paint context
// itself goes to the window's canvas, which EndPaint copies to the window.
#include <utility>
#include <vector>

#include "framework/backend.h"
#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"
#include "framework/linux/sink_paint.h"
#include "framework/system.h"
#include "framework/window_rules/window_life.h"
#include "framework/x11/input_grab.h"
#include "framework/x11/window_pixels.h"
#include "framework/x11/window_registry.h"

namespace fw::x11 {
namespace {

// One paint: where its drawing goes.
class PaintRecord final : public cairo_gdi::WindowSink {
 public:
  PaintRecord(WindowHandle window, std::vector<TRect> clip) : Clip(std::move(clip)), Window(window) {}

  void PutImage(cairo_surface_t* source, const TRect& sourceArea, TPoint windowPoint) override {
    if (const WindowRecord* record = FindLiveRecord(Window)) x11::PutImage(record->Xid, source, sourceArea, windowPoint);
  }

  cairo_surface_t* DrawingSurface() override {
    WindowRecord* record = FindLiveRecord(Window);
    // A window gone during its own paint draws into nothing visible.
    if (!record) return cairo_gdi::ScreenSurface();
    DrewOnCanvas = true;
    return record->Canvas.SizedFor(record->ClientRect());
  }

  // Copies what was drawn on the canvas to the window, and waits once
  // until the server has read every shared image put. A paint is also
  // when the saver asks again, once a frame, for a grab another client
  // held when it started.
  void Finish() {
    WindowRecord* record = FindLiveRecord(Window);
    if (!record) return;
    if (DrewOnCanvas && record->Canvas.Get()) {
      for (const TRect& part : Clip) x11::PutImage(record->Xid, record->Canvas.Get(), part, {part.left, part.top});
    }
    x11::FinishPuts();
    RetakeInput(*record);
  }

  const std::vector<TRect> Clip;
  DcHandle Dc = nullptr;

 private:
  WindowHandle Window;
  bool DrewOnCanvas = false;
};

}  // namespace

void NoteMappedByHost(WindowRecord& record, bool mapped) {
  record.HiddenByHost = !mapped;
  if (mapped && record.Visible) {
    window_rules::InvalidateWholeClient(Native(), record, true);
  } else {
    record.Region.Clear();
  }
}

}  // namespace fw::x11

namespace fw::x11 {

using Paints = linux_saver::SinkPaintOps<Native, PaintRecord>;

const backend::PaintOps PaintOps = {Paints::InvalidateWindowRect, Paints::BeginPaint, Paints::EndPaint};
const backend::CairoImageOps CairoImageOps = {ops::ScreenSurface, ops::NewBitmapSurface};

}  // namespace fw::x11
