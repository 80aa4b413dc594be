#include "UIKit/Gestures/Touch.h"

#include "UIKit/Views/View.h"

namespace ui {

Touch::Touch(int64_t id, std::weak_ptr<View> root, std::weak_ptr<View> view, Point location, double timestamp,
             int tapCount)
    : id_(id),
      root_(std::move(root)),
      view_(std::move(view)),
      location_(location),
      previous_(location),
      timestamp_(timestamp),
      tapCount_(tapCount) {}

Point Touch::convert(Point p, const View* view) const {
  if (!view) return p;
  auto root = root_.lock();
  return root ? view->convertPointFrom(p, root.get()) : view->convertPointFrom(p, nullptr);
}

Point Touch::locationInView(const View* view) const { return convert(location_, view); }

Point Touch::previousLocationInView(const View* view) const { return convert(previous_, view); }

TouchSet TouchEvent::touchesForView(const View& view) const {
  TouchSet out;
  for (auto& t : all_)
    if (t->view().get() == &view) out.push_back(t);
  return out;
}

}  // namespace ui
