#pragma once
// How failed expectations print rectangles and index paths: one definition for every test of the
// lists, which share translation units in unity builds.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Lists/IndexPath.h"

#include <ostream>

namespace ui {

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << ", " << r.size.height << ")";
}

inline void PrintTo(const IndexPath& p, std::ostream* os) { *os << p.section << "." << p.row; }

}  // namespace ui
