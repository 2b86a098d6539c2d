/*
 * Holds what a window still has to repaint in two parts: a pixman region already joined, and a
 * list of boxes added since. Add clips a rectangle and appends it to the list, Fold merges the
 * list into the region, and TakeForPaint folds, clips, turns the result into bands and empties
 * everything. Box and Invalid may be asked between paints, so they look at both parts.
 */
#include "framework/window_rules/invalid_region.h"

#include "framework/window_rules/paint_bands.h"

namespace fw::window_rules {
namespace {

TRect FromBox(const pixman_box32_t& box) { return {box.x1, box.y1, box.x2, box.y2}; }

constexpr std::size_t MostKeptRectangles = 512;

}  // namespace

InvalidRegion::InvalidRegion() { pixman_region32_init(&region_); }

InvalidRegion::~InvalidRegion() { pixman_region32_fini(&region_); }

TRect InvalidRegion::Box() const {
  TRect box = pixman_region32_not_empty(&region_) ? FromBox(*pixman_region32_extents(&region_)) : TRect{};
  for (const pixman_box32_t& added : added_) box = Union(box, FromBox(added));
  return box;
}

bool InvalidRegion::Add(const TRect* rect, const TRect& client, bool erase) {
  const TRect added = rect ? Intersection(*rect, client) : client;
  // An empty result leaves the erase flag alone too, so an erase asked for entirely outside the
  // client area is forgotten.
  if (added.IsEmpty()) return false;
  // A window left unpainted a long time (its output off) keeps a region,
  // not every rectangle since.
  if (added_.size() >= MostKeptRectangles) Fold();
  added_.push_back({added.left, added.top, added.right, added.bottom});
  erase_ = erase_ || erase;
  return true;
}

void InvalidRegion::Fold() {
  if (added_.empty()) return;
  // pixman sorts and merges unordered, overlapping rectangles in one pass.
  pixman_region32_t joined;
  pixman_region32_init_rects(&joined, added_.data(), static_cast<int>(added_.size()));
  pixman_region32_union(&region_, &region_, &joined);
  pixman_region32_fini(&joined);
  added_.clear();
}

PaintArea InvalidRegion::TakeForPaint(const TRect& client, bool& erase) {
  PaintArea area;
  erase = erase_;
  Fold();
  // Add clipped to the client area of its own time, which may have shrunk since: a box reaching x
  // = 100 ends at 60 if the client is now 60 wide.
  pixman_region32_intersect_rect(&region_, &region_, client.left, client.top,
                                 static_cast<unsigned>(client.Width()), static_cast<unsigned>(client.Height()));
  if (Invalid()) {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
    std::vector<TRect> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) rects.push_back(FromBox(boxes[i]));
    // Fold has emptied the list, so this is the bounding box of the clipped region alone.
    area.Box = Box();
    area.Clip = PaintBands(rects, area.Box);
  }
  Clear();
  return area;
}

void InvalidRegion::Clear() {
  pixman_region32_clear(&region_);
  added_.clear();
  erase_ = false;
}

}  // namespace fw::window_rules
