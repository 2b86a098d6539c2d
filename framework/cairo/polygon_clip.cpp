/*
 * Cuts a polygon by the left, right, top and bottom sides in turn, each pass reading one vector
 * and writing the other. The even number of passes leaves the result in the caller's polygon.
 */
#include "framework/cairo/polygon_clip.h"

namespace fw::cairo_gdi {
namespace {

// Keeps in kept the part of the polygon where inside(point) holds;
// cross(a, b) is where the edge from a to b meets the side.
template <typename Inside, typename Cross>
void ClipToSide(const std::vector<PointD>& polygon, std::vector<PointD>& kept, Inside inside, Cross cross) {
  // kept must be a different vector from polygon, which would otherwise be emptied before it is
  // read.
  kept.clear();
  if (polygon.empty()) return;
  // Starting from the last vertex makes the closing edge the first one tested.
  PointD previous = polygon.back();
  bool previousInside = inside(previous);
  for (const PointD& current : polygon) {
    const bool currentInside = inside(current);
    // The crossing goes in before the current vertex, which keeps the outline's order.
    if (currentInside != previousInside) kept.push_back(cross(previous, current));
    if (currentInside) kept.push_back(current);
    previous = current;
    previousInside = currentInside;
  }
}

PointD AtX(const PointD& a, const PointD& b, double x) {
  // The ends lie on opposite sides of x, so the divisor is not zero: (0, 0) to (10, 20) cut at x =
  // 4 gives y = 20 * 4 / 10 = 8.
  return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}

PointD AtY(const PointD& a, const PointD& b, double y) {
  return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

}  // namespace

void ClipPolygonToBox(std::vector<PointD>& polygon, std::vector<PointD>& scratch, double left, double top,
                      double right, double bottom) {
  ClipToSide(
      polygon, scratch, [&](const PointD& p) { return p.x >= left; },
      [&](const PointD& a, const PointD& b) { return AtX(a, b, left); });
  ClipToSide(
      scratch, polygon, [&](const PointD& p) { return p.x <= right; },
      [&](const PointD& a, const PointD& b) { return AtX(a, b, right); });
  ClipToSide(
      polygon, scratch, [&](const PointD& p) { return p.y >= top; },
      [&](const PointD& a, const PointD& b) { return AtY(a, b, top); });
  ClipToSide(
      scratch, polygon, [&](const PointD& p) { return p.y <= bottom; },
      [&](const PointD& a, const PointD& b) { return AtY(a, b, bottom); });
}

}  // namespace fw::cairo_gdi
