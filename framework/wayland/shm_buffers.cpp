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
  close(fd);
  std::unique_ptr<ShmBuffer> result(new ShmBuffer);
  result->buffer_ = wl_shm_pool_create_buffer(pool, 0, size.cx, size.cy, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  result->pixels_ = static_cast<std::uint32_t*>(memory);
  // The same memory as an opaque-alpha image: pixman's copy from RGB24
  // into it sets the unused byte to 0xff, with its vector fast paths.
  result->image_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory), CAIRO_FORMAT_ARGB32,
                                                       size.cx, size.cy, stride);
  result->bytes_ = bytes;
  result->size_ = size;
  result->released_ = std::move(released);
  result->Stale = {0, 0, size.cx, size.cy};
  static const wl_buffer_listener listener = {Release};
  wl_buffer_add_listener(result->buffer_, &listener, result.get());
  return result;
}

ShmBuffer::~ShmBuffer() {
  if (image_) cairo_surface_destroy(image_);
  if (buffer_) wl_buffer_destroy(buffer_);
  if (pixels_) munmap(pixels_, bytes_);
}

void ShmBuffer::Release(void* data, wl_buffer*) {
  auto& self = *static_cast<ShmBuffer*>(data);
  self.busy_ = false;
  if (self.released_) self.released_();
}

void ShmBuffer::CopyFrom(cairo_surface_t* picture, const TRect& area) {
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

ShmBuffer* BufferPair::Prepare(cairo_surface_t* picture, TSize size, const TRect& damage) {
  for (auto& slot : buffers_) {
    if (slot && !slot->Busy() && slot->Size() != size) slot.reset();
  }
  auto free = std::find_if(buffers_.begin(), buffers_.end(), [](const auto& slot) { return slot && !slot->Busy(); });
  if (free == buffers_.end()) {
    free = std::find_if(buffers_.begin(), buffers_.end(), [](const auto& slot) { return !slot; });
    if (free == buffers_.end()) return nullptr;
    *free = ShmBuffer::Create(shm_, size, released_);
    if (!*free) return nullptr;
  }
  ShmBuffer& buffer = **free;
  buffer.CopyFrom(picture, Union(buffer.Stale, damage));
  buffer.Stale = {};
  for (auto& other : buffers_) {
    if (other && other.get() != &buffer) other->Stale = Union(other->Stale, damage);
  }
  return &buffer;
}

}  // namespace fw::wayland
