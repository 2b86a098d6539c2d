#include "framework/window_rules/invalid_region.h"

#include "framework/window_rules/paint_bands.h"

namespace fw::window_rules {
namespace {

TRect FromBox(const pixman_box32_t& box) { return {box.x1, box.y1, box.x2, box.y2}; }

}  // namespace

InvalidRegion::InvalidRegion() { pixman_region32_init(&region_); }

InvalidRegion::~InvalidRegion() { pixman_region32_fini(&region_); }

bool InvalidRegion::Invalid() const { return pixman_region32_not_empty(&region_); }

TRect InvalidRegion::Box() const {
  return Invalid() ? FromBox(*pixman_region32_extents(&region_)) : TRect{};
}

bool InvalidRegion::Add(const TRect* rect, const TRect& client, bool erase) {
  const TRect added = rect ? Intersection(*rect, client) : client;
  if (added.IsEmpty()) return false;
  pixman_region32_union_rect(&region_, &region_, added.left, added.top, static_cast<unsigned>(added.Width()),
                             static_cast<unsigned>(added.Height()));
  erase_ = erase_ || erase;
  return true;
}

PaintArea InvalidRegion::TakeForPaint(const TRect& client, bool& erase) {
  PaintArea area;
  erase = erase_;
  pixman_region32_intersect_rect(&region_, &region_, client.left, client.top,
                                 static_cast<unsigned>(client.Width()), static_cast<unsigned>(client.Height()));
  if (Invalid()) {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
    std::vector<TRect> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) rects.push_back(FromBox(boxes[i]));
    area.Box = Box();
    area.Clip = PaintBands(rects, area.Box);
  }
  Clear();
  return area;
}

void InvalidRegion::Clear() {
  pixman_region32_clear(&region_);
  erase_ = false;
}

}  // namespace fw::window_rules
