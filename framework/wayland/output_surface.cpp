/*
 * Covers one output with a surface and shows pictures on it at the output's own pixel size. The
 * constructor picks a layer surface where the layer shell is offered, else a fullscreen toplevel.
 * Nothing is attached before the first configure, which reaches the owner through Resize and
 * TakeDeviceSize. Pictures then come through Present, which keeps them until a buffer is free, or
 * are drawn straight into a buffer between BeginDrawing and EndDrawing. Both ways end in Attach,
 * which sets scale and viewport before the commit.
 */
#include "framework/wayland/output_surface.h"

#include <algorithm>
#include <utility>

#include "framework/program.h"
#include "framework/wayland/surface_scale.h"

namespace fw::wayland {
namespace {

// A size of 0 leaves it to us: the output's own.
TSize Chosen(std::uint32_t width, std::uint32_t height, const Output& output) {
  // Each side is chosen alone: 0 by 600 on an output placed at 1920 by 1080 gives 1920 by 600.
  return {width > 0 ? static_cast<std::int32_t>(width) : static_cast<std::int32_t>(output.Place.Width()),
          height > 0 ? static_cast<std::int32_t>(height) : static_cast<std::int32_t>(output.Place.Height())};
}

}  // namespace

OutputSurface::OutputSurface(const Globals& globals, const Output& output, SurfaceEvents& events)
    : output_(output), events_(events), buffers_(globals.Shm, [this] { TryPresent(); }) {
  surface_ = wl_compositor_create_surface(globals.Compositor);
  if (globals.Viewporter) viewport_ = wp_viewporter_get_viewport(globals.Viewporter, surface_);
  // Buffer scales are whole numbers, so a fractional scale is of use only with a viewport to set
  // the shown size.
  if (globals.FractionalScale && viewport_) {
    fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(globals.FractionalScale, surface_);
    static const wp_fractional_scale_v1_listener listener = {PreferredScale};
    wp_fractional_scale_v1_add_listener(fractional_, &listener, this);
  }
  if (globals.LayerShell) {
    layer_ = zwlr_layer_shell_v1_get_layer_surface(globals.LayerShell, surface_, output.Handle,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, ProgramName());
    zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Size 0 leaves both sides to the compositor, which the protocol allows only because opposite
    // edges are anchored above.
    zwlr_layer_surface_v1_set_size(layer_, 0, 0);
    // -1 lets the surface reach under panels instead of being moved clear of the space they
    // reserve.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_,
                                                     ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    static const zwlr_layer_surface_v1_listener listener = {LayerConfigure, LayerClosed};
    zwlr_layer_surface_v1_add_listener(layer_, &listener, this);
  } else {
    shellSurface_ = xdg_wm_base_get_xdg_surface(globals.WmBase, surface_);
    static const xdg_surface_listener surfaceListener = {SurfaceConfigure};
    xdg_surface_add_listener(shellSurface_, &surfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(shellSurface_);
    static const xdg_toplevel_listener toplevelListener = {ToplevelConfigure, ToplevelClose, ToplevelBounds,
                                                           ToplevelCapabilities};
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_title(toplevel_, SaverProgramFacts().ClassName);
    xdg_toplevel_set_app_id(toplevel_, ProgramName());
    xdg_toplevel_set_fullscreen(toplevel_, output.Handle);
  }
  // The first commit, without a buffer, asks for the first configure.
  wl_surface_commit(surface_);
}

// Asks again for exclusive keyboard focus. The setting is double-buffered and takes effect only
// with the commit; a toplevel has no such request.
void OutputSurface::ClaimKeyboard() {
  if (!layer_) return;
  zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
  wl_surface_commit(surface_);
}

OutputSurface::~OutputSurface() {
  if (frame_) wl_callback_destroy(frame_);
  if (fractional_) wp_fractional_scale_v1_destroy(fractional_);
  if (viewport_) wp_viewport_destroy(viewport_);
  // The role objects go before the wl_surface, and the toplevel before its xdg_surface, as the
  // protocols demand.
  if (layer_) zwlr_layer_surface_v1_destroy(layer_);
  if (toplevel_) xdg_toplevel_destroy(toplevel_);
  if (shellSurface_) xdg_surface_destroy(shellSurface_);
  // The buffers go after the surface that shows them.
  wl_surface_destroy(surface_);
}

void OutputSurface::LayerConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial,
                                   std::uint32_t width, std::uint32_t height) {
  auto& self = *static_cast<OutputSurface*>(data);
  // The acknowledgement must precede the commit that Resize leads to, so that this commit answers
  // the configure.
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  self.Resize(Chosen(width, height, self.output_));
}

void OutputSurface::LayerClosed(void* data, zwlr_layer_surface_v1*) {
  auto& self = *static_cast<OutputSurface*>(data);
  self.closed_ = true;
  self.events_.Closed(self);
}

// Only records size and activation: the xdg_surface configure that follows closes the sequence and
// applies them.
void OutputSurface::ToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height,
                                      wl_array* states) {
  auto& self = *static_cast<OutputSurface*>(data);
  // Negative sizes become 0 before the cast; -1 would otherwise turn into 4294967295.
  self.pendingSize_ = Chosen(static_cast<std::uint32_t>(std::max(width, 0)),
                             static_cast<std::uint32_t>(std::max(height, 0)), self.output_);
  bool activated = false;
  const auto* state = static_cast<const std::uint32_t*>(states->data);
  // The array's size is in bytes: 8 bytes hold two states.
  for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
    if (state[i] == XDG_TOPLEVEL_STATE_ACTIVATED) activated = true;
  }
  self.pendingActivated_ = activated;
}

void OutputSurface::SurfaceConfigure(void* data, xdg_surface* shellSurface, std::uint32_t serial) {
  auto& self = *static_cast<OutputSurface*>(data);
  xdg_surface_ack_configure(shellSurface, serial);
  self.Resize(self.pendingSize_);
  // Sent at each configure, changed or not, and after the new size is in place.
  self.events_.Activated(self, self.pendingActivated_);
}

void OutputSurface::ToplevelClose(void* data, xdg_toplevel*) {
  auto& self = *static_cast<OutputSurface*>(data);
  self.events_.CloseRequested(self);
}

void OutputSurface::ToplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void OutputSurface::ToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}

std::uint32_t OutputSurface::Scale() const {
  // The preferred scale counts in 120ths, so 180 means 1.5.
  if (fractional_ && preferredScale_ > 0) return preferredScale_;
  const std::uint32_t whole = WholeScale(output_.PlacedScale);
  // Without the fractional scale, a viewport still shows the output's mode
  // one for one where the compositor scales by a fraction.
  if (viewport_ && !fractional_) return CoveringScale(logical_, output_.PlacedMode, whole);
  return whole;
}

void OutputSurface::PreferredScale(void* data, wp_fractional_scale_v1*, std::uint32_t scale) {
  auto& self = *static_cast<OutputSurface*>(data);
  self.preferredScale_ = scale;
  // Before the first configure there is no size to scale; Resize picks the stored value up later.
  if (self.configured_) self.TakeDeviceSize(false);
}

void OutputSurface::FollowOutputScale() {
  if (configured_) TakeDeviceSize(false);
}

void OutputSurface::Resize(TSize logical) {
  // The first configure counts as a change whatever its size, so the owner is told at least once.
  const bool changed = !configured_ || logical != logical_;
  configured_ = true;
  logical_ = logical;
  // The acknowledged configure takes effect at a commit: a paint's, else this.
  if (TakeDeviceSize(changed)) return;
  wl_surface_commit(surface_);
}

// Works out the size in device pixels and reports it through Configured; false when nothing
// changed. A new scale alone is enough: 1280 by 720 going from scale 120 to 180 becomes 1920 by
// 1080.
bool OutputSurface::TakeDeviceSize(bool changed) {
  const std::uint32_t scale = Scale();
  const TSize size = DeviceSize(logical_, scale);
  if (!changed && shownScale_ == scale && size == size_) return false;
  shownScale_ = scale;
  size_ = size;
  // A picture of the old size is no use any more, and what was committed
  // before may never be shown (a compositor shows no buffer of a size it
  // did not configure): the next picture waits for no frame of it.
  picture_ = nullptr;
  damage_ = {};
  if (frame_) {
    wl_callback_destroy(frame_);
    frame_ = nullptr;
  }
  events_.Configured(*this);
  return true;
}

// No reference to the picture is taken here, so it must stay alive while a later TryPresent may
// still use it.
void OutputSurface::Present(cairo_surface_t* picture, const TRect& damage) {
  picture_ = picture;
  damage_ = Union(damage_, damage);
  TryPresent();
}

void OutputSurface::TryPresent() {
  if (!picture_ || closed_ || !configured_ || damage_.IsEmpty()) return;
  ShmBuffer* buffer = buffers_.Prepare(picture_, size_, damage_);
  // Without a free buffer the picture and its damage stay for the next try.
  if (!buffer) return;
  Attach(*buffer);
  wl_surface_damage_buffer(surface_, damage_.left, damage_.top, static_cast<std::int32_t>(damage_.Width()),
                           static_cast<std::int32_t>(damage_.Height()));
  wl_surface_commit(surface_);
  // The compositor may read the buffer from the commit on, so it must not be drawn into until
  // released.
  buffer->MarkBusy();
  // picture_ stays set, but the empty damage turns further calls into no-ops until Present adds
  // some.
  damage_ = {};
}

// Null means there is nothing to draw into, and the matching EndDrawing then does nothing.
cairo_surface_t* OutputSurface::BeginDrawing(std::span<const TRect> clip) {
  drawing_ = nullptr;
  if (closed_ || !configured_) return nullptr;
  drawing_ = buffers_.ForDrawing(size_, clip);
  return drawing_ ? drawing_->Image() : nullptr;
}

void OutputSurface::EndDrawing(std::span<const TRect> clip) {
  ShmBuffer* buffer = std::exchange(drawing_, nullptr);
  if (!buffer || closed_) return;
  // Cairo may still hold back drawing; it has to be in the shared memory before the compositor
  // reads it.
  cairo_surface_flush(buffer->Image());
  // What waited for a buffer is older than this.
  picture_ = nullptr;
  damage_ = {};
  Attach(*buffer);
  for (const TRect& part : clip) {
    wl_surface_damage_buffer(surface_, part.left, part.top, static_cast<std::int32_t>(part.Width()),
                             static_cast<std::int32_t>(part.Height()));
  }
  wl_surface_commit(surface_);
  buffer->MarkBusy();
  buffers_.Shown(*buffer, clip);
}

// Puts the last shown buffer up again without painting, for instance after ShowBlack. False, as
// after a resize, means the picture has to be painted anew.
bool OutputSurface::ShowAgain() {
  ShmBuffer* shown = buffers_.ShownLast();
  if (!shown || shown->Size() != size_ || closed_ || !configured_) return false;
  Attach(*shown);
  wl_surface_damage_buffer(surface_, 0, 0, size_.cx, size_.cy);
  wl_surface_commit(surface_);
  shown->MarkBusy();
  return true;
}

// Stretches a tiny buffer over the whole surface, which only a viewport can do; without one it
// returns false.
bool OutputSurface::ShowBlack() {
  ShmBuffer* pixel = viewport_ ? buffers_.Black() : nullptr;
  if (!pixel || closed_ || !configured_) return false;
  picture_ = nullptr;
  damage_ = {};
  // The source below is measured after the buffer scale: with a scale of 2 left from Attach, the 2
  // by 2 buffer would count as 1 by 1 and the rectangle from 0.5 to 1.5 would lie outside it, a
  // protocol error.
  wl_surface_set_buffer_scale(surface_, 1);
  // The middle of a 2 by 2 buffer: a compositor that samples the far edge
  // at the buffer's edge still finds black there.
  wp_viewport_set_source(viewport_, wl_fixed_from_double(0.5), wl_fixed_from_double(0.5), wl_fixed_from_int(1),
                         wl_fixed_from_int(1));
  wp_viewport_set_destination(viewport_, logical_.cx, logical_.cy);
  wl_surface_attach(surface_, pixel->Handle(), 0, 0);
  wl_surface_damage_buffer(surface_, 0, 0, 2, 2);
  wl_surface_commit(surface_);
  // Records the area covered, not the 2 by 2 of the buffer.
  shownSize_ = size_;
  return true;
}

void OutputSurface::Attach(ShmBuffer& buffer) {
  // The buffer holds the output's own pixels: the compositor shows them at
  // the configured size, one for one.
  if (viewport_) {
    // Undoes the source rectangle of ShowBlack, which would otherwise crop the picture to one
    // pixel.
    const wl_fixed_t unset = wl_fixed_from_int(-1);
    wp_viewport_set_source(viewport_, unset, unset, unset, unset);
  }
  // Scale 180 leaves a remainder of 60 and needs the viewport; 240 without the fractional protocol
  // goes out as buffer scale 2.
  if (viewport_ && (fractional_ || shownScale_ % ScaleDenominator != 0)) {
    wl_surface_set_buffer_scale(surface_, 1);
    wp_viewport_set_destination(viewport_, logical_.cx, logical_.cy);
  } else {
    // -1 clears an earlier destination, which would otherwise go on fixing the surface's size.
    if (viewport_) wp_viewport_set_destination(viewport_, -1, -1);
    wl_surface_set_buffer_scale(surface_, static_cast<std::int32_t>(shownScale_ / ScaleDenominator));
  }
  wl_surface_attach(surface_, buffer.Handle(), 0, 0);
  // At most one frame callback is outstanding; a commit made meanwhile shares it.
  if (!frame_) {
    static const wl_callback_listener listener = {FrameShown};
    frame_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frame_, &listener, this);
  }
  shownSize_ = buffer.Size();
}

void OutputSurface::FrameShown(void* data, wl_callback* callback, std::uint32_t) {
  auto& self = *static_cast<OutputSurface*>(data);
  // A frame callback fires once; clearing frame_ lets the next Attach ask for another.
  wl_callback_destroy(callback);
  if (self.frame_ == callback) self.frame_ = nullptr;
}

}  // namespace fw::wayland
