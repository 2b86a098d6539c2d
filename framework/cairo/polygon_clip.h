// Cutting a polygon down to a box before it reaches cairo, whose fixed
// point coordinates cannot hold the whole int range.
#pragma once

#include <vector>

namespace fw::cairo_gdi {

struct PointD {
  double x = 0;
  double y = 0;
};

// Sutherland-Hodgman against each side of the box, in place: polygon
// becomes the clipped one and scratch is working room, both kept by the
// caller so that their memory serves the next polygon too. Inside the box
// the winding number of every point, and so the even-odd fill, is
// unchanged; the result may run along the box's sides where the polygon
// left it.
void ClipPolygonToBox(std::vector<PointD>& polygon, std::vector<PointD>& scratch, double left, double top,
                      double right, double bottom);

}  // namespace fw::cairo_gdi
