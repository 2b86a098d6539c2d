/*
 * Keeps window pictures in memory shared with the compositor and brings a free buffer up to date
 * by copying just what it lacks. Each buffer carries a stale region, the area where it lags behind
 * the newest picture; showing one buffer adds the changed area to the others' regions. A picture
 * drawn elsewhere goes through Prepare, which copies and records in one step. Drawing straight
 * into a buffer takes two: ForDrawing before the paint, then Shown with the same clip. A busy
 * buffer is left alone until the compositor's release event.
 */
#include "framework/wayland/shm_buffers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "framework/program.h"
#include "framework/wayland/protocols.h"

namespace fw::wayland {

std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, TSize size, std::function<void()> released) {
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  // Four bytes a pixel and no padding between rows: a width of 1920 gives a stride of 7680. The
  // row copy between buffers relies on this.
  const int stride = size.cx * 4;
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.cy);
  const int fd = memfd_create((std::string(ProgramName()) + "-buffer").c_str(), MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
    close(fd);
    return nullptr;
  }
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
  // libwayland duplicates the descriptor when it queues the request, and the mapping outlives it,
  // so ours can be closed here.
  close(fd);
  std::unique_ptr<ShmBuffer> result(new ShmBuffer);
  result->buffer_ = wl_shm_pool_create_buffer(pool, 0, size.cx, size.cy, stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory alive on the compositor's side.
  wl_shm_pool_destroy(pool);
  result->pixels_ = static_cast<std::uint32_t*>(memory);
  // The same memory as an opaque-alpha image: pixman's copy from RGB24
  // into it sets the unused byte to 0xff, with its vector fast paths.
  result->image_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory), CAIRO_FORMAT_ARGB32,
                                                       size.cx, size.cy, stride);
  result->bytes_ = bytes;
  result->size_ = size;
  result->released_ = std::move(released);
  // A new buffer holds no picture yet, so all of it counts as missing.
  result->MarkStale({0, 0, size.cx, size.cy});
  static const wl_buffer_listener listener = {Release};
  // The listener is given the object's address, which stays the same when the unique_ptr moves.
  wl_buffer_add_listener(result->buffer_, &listener, result.get());
  return result;
}

void ShmBuffer::MarkStale(const TRect& area) {
  if (area.IsEmpty()) return;
  pixman_region32_union_rect(&stale_, &stale_, area.left, area.top, static_cast<unsigned>(area.Width()),
                             static_cast<unsigned>(area.Height()));
}

// One box around the whole region, which may take in areas that are up to date: stale corners
// {0,0,10,10} and {90,90,100,100} give {0,0,100,100}.
TRect ShmBuffer::StaleBox() const {
  if (!pixman_region32_not_empty(&stale_)) return {};
  const pixman_box32_t* box = pixman_region32_extents(&stale_);
  return {box->x1, box->y1, box->x2, box->y2};
}

void ShmBuffer::ClearStale() { pixman_region32_clear(&stale_); }

// The stale region less the rectangles about to be drawn: stale {0,0,100,100} with {0,0,100,40}
// drawn leaves {0,40,100,100}.
std::vector<TRect> ShmBuffer::StaleOutside(std::span<const TRect> drawn) const {
  pixman_region32_t missing;
  pixman_region32_init(&missing);
  pixman_region32_copy(&missing, &stale_);
  for (const TRect& part : drawn) {
    pixman_region32_t region;
    pixman_region32_init_rect(&region, part.left, part.top, static_cast<unsigned>(part.Width()),
                              static_cast<unsigned>(part.Height()));
    pixman_region32_subtract(&missing, &missing, &region);
    pixman_region32_fini(&region);
  }
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&missing, &count);
  std::vector<TRect> rects;
  rects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  pixman_region32_fini(&missing);
  return rects;
}

// The image points into the mapping without owning it, so it goes before munmap.
ShmBuffer::~ShmBuffer() {
  pixman_region32_fini(&stale_);
  if (image_) cairo_surface_destroy(image_);
  if (buffer_) wl_buffer_destroy(buffer_);
  if (pixels_) munmap(pixels_, bytes_);
}

void ShmBuffer::Release(void* data, wl_buffer*) {
  auto& self = *static_cast<ShmBuffer*>(data);
  // Cleared before the callback, so that a repaint started from there finds this buffer free.
  self.busy_ = false;
  if (self.released_) self.released_();
}

void ShmBuffer::CopyFrom(cairo_surface_t* picture, const TRect& area) {
  // Clipped to the buffer and the picture alike: an area reaching to 120, on a buffer 100 wide
  // with a picture 80 wide, ends at 80.
  const TRect clipped{std::max(area.left, 0), std::max(area.top, 0),
                      std::min({area.right, size_.cx, cairo_image_surface_get_width(picture)}),
                      std::min({area.bottom, size_.cy, cairo_image_surface_get_height(picture)})};
  if (clipped.IsEmpty() || cairo_surface_status(image_) != CAIRO_STATUS_SUCCESS) return;
  cairo_t* cr = cairo_create(image_);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_rectangle(cr, clipped.left, clipped.top, static_cast<double>(clipped.Width()),
                  static_cast<double>(clipped.Height()));
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image_);
}

void ShmBuffer::CopyFrom(const ShmBuffer& other, const TRect& area) {
  const TRect clipped = Intersection(area, {0, 0, size_.cx, size_.cy});
  if (clipped.IsEmpty() || other.size_ != size_) return;
  const auto width = static_cast<std::size_t>(clipped.Width());
  for (std::int32_t y = clipped.top; y < clipped.bottom; ++y) {
    // Counted in pixels, not bytes: row 2, column 3 of a buffer 100 wide is 203. This fits both
    // buffers because their sizes are equal.
    const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.cx) +
                               static_cast<std::size_t>(clipped.left);
    std::copy_n(other.pixels_ + offset, width, pixels_ + offset);
  }
  // The rows were written behind cairo's back, so it must be told before it uses the image again.
  cairo_surface_mark_dirty_rectangle(image_, clipped.left, clipped.top, clipped.right - clipped.left,
                                     clipped.bottom - clipped.top);
}

// Null when every slot is busy or a new buffer cannot be made. Free buffers of another size are
// dropped first, so one found below has the right size.
ShmBuffer* BufferPair::Free(TSize size) {
  for (auto& slot : buffers_) {
    if (slot && !slot->Busy() && slot->Size() != size) {
      // Forgotten before the buffer is deleted, or ForDrawing would copy from freed memory.
      if (slot.get() == shownLast_) shownLast_ = nullptr;
      slot.reset();
    }
  }
  auto free = std::find_if(buffers_.begin(), buffers_.end(), [](const auto& slot) { return slot && !slot->Busy(); });
  if (free == buffers_.end()) {
    free = std::find_if(buffers_.begin(), buffers_.end(), [](const auto& slot) { return !slot; });
    if (free == buffers_.end()) return nullptr;
    *free = ShmBuffer::Create(shm_, size, released_);
    if (!*free) return nullptr;
  }
  return free->get();
}

// With two buffers taking turns, damage shown through one is marked stale in the other, whose next
// turn copies it along with the new damage.
ShmBuffer* BufferPair::Prepare(cairo_surface_t* picture, TSize size, const TRect& damage) {
  ShmBuffer* buffer = Free(size);
  if (!buffer) return nullptr;
  buffer->CopyFrom(picture, Union(buffer->StaleBox(), damage));
  buffer->ClearStale();
  for (auto& other : buffers_) {
    if (other && other.get() != buffer) other->MarkStale(damage);
  }
  shownLast_ = buffer;
  return buffer;
}

ShmBuffer* BufferPair::ForDrawing(TSize size, std::span<const TRect> clip) {
  ShmBuffer* buffer = Free(size);
  if (!buffer) return nullptr;
  // What the paint draws anyway is not worth copying first.
  if (shownLast_ && shownLast_ != buffer) {
    // The last shown buffer may still be busy, but it is just read here.
    for (const TRect& missing : buffer->StaleOutside(clip)) buffer->CopyFrom(*shownLast_, missing);
  }
  // Counts the clip as drawn already, so the caller must paint all of it.
  buffer->ClearStale();
  return buffer;
}

void BufferPair::Shown(const ShmBuffer& buffer, std::span<const TRect> clip) {
  for (auto& other : buffers_) {
    if (!other) continue;
    if (other.get() == &buffer) {
      shownLast_ = other.get();
      continue;
    }
    for (const TRect& part : clip) other->MarkStale(part);
  }
}

// Painted once and then handed out unchanged, so it needs neither a release callback nor stale
// tracking. After a failed creation the next call tries again.
ShmBuffer* BufferPair::Black() {
  if (!black_) {
    black_ = ShmBuffer::Create(shm_, {2, 2}, nullptr);
    if (!black_) return nullptr;
    cairo_t* cr = cairo_create(black_->Image());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(black_->Image());
  }
  return black_.get();
}

}  // namespace fw::wayland
