#pragma once
// One-step reads and writes of an edge, centre or dimension of a view's or a layer's frame, for
// manual layout. Each setter reads the frame once and writes one new frame; a layer's centre is
// computed from its frame, never its position. Main thread only, like all view changes.

#include "UIKit/Drawing/Layer.h"
#include "UIKit/Views/View.h"

namespace kzframe {

// Works on anything with frame() and setFrame(Rect): views and layers alike.
template <class T>
double kz_left(const T& o) { return o.frame().origin.x; }
template <class T>
double kz_top(const T& o) { return o.frame().origin.y; }
template <class T>
double kz_right(const T& o) { return o.frame().origin.x + o.frame().size.width; }
template <class T>
double kz_bottom(const T& o) { return o.frame().origin.y + o.frame().size.height; }
template <class T>
double kz_width(const T& o) { return o.frame().size.width; }
template <class T>
double kz_height(const T& o) { return o.frame().size.height; }
template <class T>
ui::Point kz_origin(const T& o) { return o.frame().origin; }
template <class T>
ui::Size kz_size(const T& o) { return o.frame().size; }

template <class T, class F>
void change(T& o, F&& edit) {
  ui::Rect f = o.frame();
  edit(f);
  o.setFrame(f);
}
template <class T>
void setKz_left(T& o, double v) { change(o, [v](ui::Rect& f) { f.origin.x = v; }); }
template <class T>
void setKz_top(T& o, double v) { change(o, [v](ui::Rect& f) { f.origin.y = v; }); }
template <class T>
void setKz_right(T& o, double v) { change(o, [v](ui::Rect& f) { f.origin.x = v - f.size.width; }); }
template <class T>
void setKz_bottom(T& o, double v) { change(o, [v](ui::Rect& f) { f.origin.y = v - f.size.height; }); }
template <class T>
void setKz_width(T& o, double v) { change(o, [v](ui::Rect& f) { f.size.width = v; }); }
template <class T>
void setKz_height(T& o, double v) { change(o, [v](ui::Rect& f) { f.size.height = v; }); }
template <class T>
void setKz_origin(T& o, ui::Point v) { change(o, [v](ui::Rect& f) { f.origin = v; }); }
template <class T>
void setKz_size(T& o, ui::Size v) { change(o, [v](ui::Rect& f) { f.size = v; }); }

// Centres: a view's own centre; a layer's from its frame.
inline double kz_centerX(const ui::View& v) { return v.center().x; }
inline double kz_centerY(const ui::View& v) { return v.center().y; }
inline void setKz_centerX(ui::View& v, double x) { v.setCenter({x, v.center().y}); }
inline void setKz_centerY(ui::View& v, double y) { v.setCenter({v.center().x, y}); }
inline double kz_centerX(const ui::Layer& l) { return l.frame().origin.x + l.frame().size.width / 2; }
inline double kz_centerY(const ui::Layer& l) { return l.frame().origin.y + l.frame().size.height / 2; }
inline ui::Point kz_center(const ui::Layer& l) { return {kz_centerX(l), kz_centerY(l)}; }
inline void setKz_centerX(ui::Layer& l, double x) { change(l, [x](ui::Rect& f) { f.origin.x = x - f.size.width / 2; }); }
inline void setKz_centerY(ui::Layer& l, double y) { change(l, [y](ui::Rect& f) { f.origin.y = y - f.size.height / 2; }); }
inline void setKz_center(ui::Layer& l, ui::Point c) {
  change(l, [c](ui::Rect& f) { f.origin = {c.x - f.size.width / 2, c.y - f.size.height / 2}; });
}

}  // namespace kzframe
