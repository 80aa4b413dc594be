#pragma once
// Test helper: the elements of a ui::Path as Cairo holds them once the path is added to a context,
// so tests can compare vertex lists. Cairo keeps only the last of consecutive moves, drops a line
// to the current point, and follows a closing with a move back to the subpath's start, which is
// left out here when it ends the path. Test thread.

#include "UIKit/Drawing/Path.h"

#include <cairo.h>

#include <ostream>
#include <vector>

namespace testsupport {

struct PathElement {
  char op;  // 'M' move, 'L' line, 'C' curve, 'Z' close
  ui::Point p;  // the end point (none for 'Z')
  friend bool operator==(const PathElement&, const PathElement&) = default;
  friend std::ostream& operator<<(std::ostream& os, const PathElement& e) {
    os << e.op;
    if (e.op != 'Z') os << "(" << e.p.x << ", " << e.p.y << ")";
    return os;
  }
};

inline std::vector<PathElement> pathElements(const ui::Path& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  path.addTo(cr);
  cairo_path_t* copy = cairo_copy_path(cr);
  std::vector<PathElement> out;
  for (int i = 0; i < copy->num_data; i += copy->data[i].header.length) {
    const cairo_path_data_t* d = &copy->data[i];
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO: out.push_back({'M', {d[1].point.x, d[1].point.y}}); break;
      case CAIRO_PATH_LINE_TO: out.push_back({'L', {d[1].point.x, d[1].point.y}}); break;
      case CAIRO_PATH_CURVE_TO: out.push_back({'C', {d[3].point.x, d[3].point.y}}); break;
      case CAIRO_PATH_CLOSE_PATH: out.push_back({'Z', {}}); break;
    }
  }
  if (out.size() >= 2 && out.back().op == 'M' && out[out.size() - 2].op == 'Z') out.pop_back();
  cairo_path_destroy(copy);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return out;
}

inline PathElement M(double x, double y) { return {'M', {x, y}}; }
inline PathElement L(double x, double y) { return {'L', {x, y}}; }
inline PathElement Z() { return {'Z', {}}; }

}  // namespace testsupport
