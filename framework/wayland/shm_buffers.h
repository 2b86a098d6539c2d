// A surface's pixels in shared memory: two XRGB8888 buffers (cairo's
// RGB24 layout), so one can be drawn while the compositor reads the
// other. Each keeps the area it misses of what was shown since it was
// last attached, and is brought up to date when it is used again: from a
// picture that holds all of it, or, when a paint draws straight into the
// buffer, from the buffer shown last, outside what the paint draws.
#pragma once

#include <cairo.h>
#include <pixman.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/types.h"

struct wl_buffer;
struct wl_shm;

namespace fw::wayland {

class ShmBuffer {
 public:
  // A buffer of that size; null when shared memory cannot be had.
  static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, TSize size, std::function<void()> released);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* Handle() const { return buffer_; }
  // The buffer's pixels as an image to draw into (what is drawn there
  // with cairo from an RGB24 image comes out opaque).
  cairo_surface_t* Image() const { return image_; }
  TSize Size() const { return size_; }
  bool Busy() const { return busy_; }
  void MarkBusy() { busy_ = true; }
  // Copies area of picture (an RGB24 image at least as large) into the
  // buffer, with the unused byte set to 0xff: compositors and their
  // screenshots read it as opaque only then.
  void CopyFrom(cairo_surface_t* picture, const TRect& area);
  // Copies area of another buffer of the same size.
  void CopyFrom(const ShmBuffer& other, const TRect& area);

  // What this buffer misses of the picture shown: a region, so that a
  // paint's bands since it was last attached are copied, not their box.
  void MarkStale(const TRect& area);
  TRect StaleBox() const;
  void ClearStale();
  // The stale rectangles outside the given ones.
  std::vector<TRect> StaleOutside(std::span<const TRect> drawn) const;

 private:
  ShmBuffer() { pixman_region32_init(&stale_); }
  static void Release(void* data, wl_buffer* buffer);

  pixman_region32_t stale_;
  wl_buffer* buffer_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  cairo_surface_t* image_ = nullptr;  // pixels_ as cairo draws into them
  std::size_t bytes_ = 0;
  TSize size_;
  bool busy_ = false;
  std::function<void()> released_;
};

class BufferPair {
 public:
  BufferPair(wl_shm* shm, std::function<void()> released) : shm_(shm), released_(std::move(released)) {}

  // A buffer the compositor does not hold, of that size, holding picture
  // up to date within damage and whatever it missed before; the other
  // buffer then misses damage. Null when both are held (wait for a
  // release) or no memory can be had.
  ShmBuffer* Prepare(cairo_surface_t* picture, TSize size, const TRect& damage);
  // A buffer the compositor does not hold, of that size, for a paint that
  // draws clip straight into it: up to date outside clip from the buffer
  // shown last. Null as Prepare. Shown tells the pair it was attached with
  // clip changed.
  ShmBuffer* ForDrawing(TSize size, std::span<const TRect> clip);
  void Shown(const ShmBuffer& buffer, std::span<const TRect> clip);
  // The buffer attached last (null before the first).
  ShmBuffer* ShownLast() const { return shownLast_; }
  // A 1 by 1 black buffer (a cover scaled to its output by a viewport).
  ShmBuffer* Black();

 private:
  ShmBuffer* Free(TSize size);

  wl_shm* shm_;
  std::function<void()> released_;
  std::array<std::unique_ptr<ShmBuffer>, 2> buffers_;
  ShmBuffer* shownLast_ = nullptr;
  std::unique_ptr<ShmBuffer> black_;
};

}  // namespace fw::wayland
