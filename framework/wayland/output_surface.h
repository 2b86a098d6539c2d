// One surface over one output: an overlay layer surface anchored to all
// edges (exclusive zone -1, so it covers panels; the keyboard exclusively)
// where the compositor has the layer shell, else a fullscreen xdg_toplevel
// on that output. It shows a picture through two shm buffers, at the
// output's own pixels: the fractional scale the compositor prefers, through
// a viewport, where it offers both; else the output's whole scale as the
// buffer scale, or, where the output's mode says the compositor scales by
// a fraction it does not tell, that fraction through a viewport. A cover
// shows one black pixel stretched over its output where there are
// viewports. Each commit of a picture asks for a frame callback: until it
// comes the compositor has not shown that picture (its output may be off),
// and the saver's window waits with its next paint.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>

#include "framework/types.h"
#include "framework/wayland/connection.h"
#include "framework/wayland/shm_buffers.h"

namespace fw::wayland {

class OutputSurface;

class SurfaceEvents {
 public:
  // The compositor gave the surface its size (first, or a new one), or its
  // scale changed: show a picture of its device size.
  virtual void Configured(OutputSurface& surface) = 0;
  // The layer surface will not be shown again (its output went, or the
  // compositor removed it).
  virtual void Closed(OutputSurface& surface) = 0;
  // The compositor asks the toplevel to close (a key binding, say).
  virtual void CloseRequested(OutputSurface& surface) = 0;
  // The toplevel's activated state as the compositor sent it.
  virtual void Activated(OutputSurface& surface, bool activated) = 0;

 protected:
  ~SurfaceEvents() = default;
};

class OutputSurface {
 public:
  OutputSurface(const Globals& globals, const Output& output, SurfaceEvents& events);
  ~OutputSurface();
  OutputSurface(const OutputSurface&) = delete;
  OutputSurface& operator=(const OutputSurface&) = delete;

  const Output& Over() const { return output_; }
  wl_surface* Surface() const { return surface_; }
  bool IsLayer() const { return layer_ != nullptr; }
  bool IsConfigured() const { return configured_; }
  bool IsClosed() const { return closed_; }
  // The size in device pixels: the pictures it shows.
  TSize Size() const { return size_; }
  // The size the compositor configured, in its logical units.
  TSize LogicalSize() const { return logical_; }
  // The scale it draws at, in 120ths (surface_scale.h).
  std::uint32_t Scale() const;
  // The output's scale changed: draw at the new one.
  void FollowOutputScale();

  // Shows picture (an RGB24 image of Size()), of which damage changed,
  // now or, while the compositor holds both buffers, once it releases one.
  // The picture must live until it is shown or replaced.
  void Present(cairo_surface_t* picture, const TRect& damage);
  // A paint drawing clip straight into the surface's next buffer: the
  // image to draw into (of Size()), null when there is none to be had
  // now; then EndDrawing shows what was drawn.
  cairo_surface_t* BeginDrawing(std::span<const TRect> clip);
  void EndDrawing(std::span<const TRect> clip);
  // Shows the picture shown last again, at the scale and size configured
  // now (a new scale of the same device size); false when there is none
  // of that size.
  bool ShowAgain();
  // All black (a cover): one pixel stretched over the output, where the
  // compositor has viewports; false where it has none.
  bool ShowBlack();
  // Whether a picture committed has not been shown yet (no frame callback).
  bool AwaitsFrame() const { return frame_ != nullptr; }
  // Whether it shows a picture at its present size.
  bool ShowsPicture() const { return shownSize_ == size_ && size_.cx > 0 && size_.cy > 0; }
  // Asks again for the keyboard, which a layer surface holds alone: the
  // compositor gave it elsewhere when the surface that had it went.
  void ClaimKeyboard();

 private:
  static void LayerConfigure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                             std::uint32_t height);
  static void LayerClosed(void* data, zwlr_layer_surface_v1*);
  static void SurfaceConfigure(void* data, xdg_surface*, std::uint32_t serial);
  static void ToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array* states);
  static void ToplevelClose(void* data, xdg_toplevel*);
  static void ToplevelBounds(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height);
  static void ToplevelCapabilities(void* data, xdg_toplevel*, wl_array* capabilities);
  static void PreferredScale(void* data, wp_fractional_scale_v1*, std::uint32_t scale);
  static void FrameShown(void* data, wl_callback* callback, std::uint32_t time);
  // Sets the buffer scale or the viewport for a buffer of Size(), then
  // attaches it and asks for a frame callback.
  void Attach(ShmBuffer& buffer);
  void Resize(TSize logical);
  // Takes the device size of the logical size at the scale; true (and the
  // surface told to paint) when the logical size had changed, or the
  // device size or the scale now does.
  bool TakeDeviceSize(bool changed);
  void TryPresent();

  const Output& output_;
  SurfaceEvents& events_;
  wl_surface* surface_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  xdg_surface* shellSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  wp_viewport* viewport_ = nullptr;  // wherever the compositor has viewports
  wp_fractional_scale_v1* fractional_ = nullptr;
  std::uint32_t preferredScale_ = 0;  // the compositor's, 0 before it says
  std::uint32_t shownScale_ = 0;      // the scale size_ was taken at
  BufferPair buffers_;
  TSize logical_;
  TSize size_;
  TSize pendingSize_;  // the toplevel's, until its surface configure
  bool pendingActivated_ = false;
  bool configured_ = false;
  bool closed_ = false;
  cairo_surface_t* picture_ = nullptr;
  TRect damage_;
  ShmBuffer* drawing_ = nullptr;  // between BeginDrawing and EndDrawing
  wl_callback* frame_ = nullptr;
  TSize shownSize_;  // of the picture shown last (none: empty)
};

}  // namespace fw::wayland
