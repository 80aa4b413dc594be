#include "CATEGORY/UIView+Clearance.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/Switch.h"
#include "UIKit/Views/TabBar.h"

#include <algorithm>
#include <cmath>

namespace {

// A view a tap recognizer makes a control (a banner, a card, a grid entry); a list is none.
bool takesTaps(const ui::View& view) {
  if (!view.isUserInteractionEnabled() || dynamic_cast<const ui::ScrollView*>(&view)) return false;
  for (const auto& recognizer : view.gestureRecognizers())
    if (recognizer->isEnabled() && dynamic_cast<const ui::TapGestureRecognizer*>(recognizer.get())) return true;
  return false;
}

bool liesWithin(const ui::Rect& outer, const ui::Rect& inner) {
  return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
         inner.maxY() <= outer.maxY();
}

// What a floating view must keep off: `frames` it may not touch (texts, pictures, switches and,
// with `controls`, the controls) and `areas` it may lie wholly inside but not across (the views a
// tap recognizer makes controls, and with `tappable` the controls as well).
struct Occupied {
  std::vector<ui::Rect> frames, areas;
};

void collect(const ui::View& view, const ui::View& space, const ui::View* leftOut, bool controls, bool tappable,
             Occupied& out, bool pictures = true) {
  for (const auto& child : view.subviews()) {
    if (!child || child.get() == leftOut || child->isHidden() || child->alpha() <= 0.01) continue;
    const auto* label = dynamic_cast<const ui::Label*>(child.get());
    const auto* image = dynamic_cast<const ui::ImageView*>(child.get());
    const auto* control = dynamic_cast<const ui::Control*>(child.get());
    const bool live = control && control->isEnabled() && control->isUserInteractionEnabled();
    const bool shows = (label && !label->text().empty()) || (pictures && image && image->image()) ||
                       dynamic_cast<const ui::Switch*>(child.get()) || (controls && control);
    const ui::Rect frame = child->convertRectTo(child->bounds(), &space);
    if (shows) out.frames.push_back(frame);
    else if (((controls || tappable) && takesTaps(*child)) || (tappable && live)) out.areas.push_back(frame);
    collect(*child, space, leftOut, controls, tappable, out, pictures);
  }
}

// The top of the highest tab bar shown on the window, in `space`'s coordinates; `limit` without one.
double tabBarTop(const ui::View& view, const ui::View& space, double limit) {
  if (view.isHidden() || view.alpha() <= 0.01) return limit;
  if (dynamic_cast<const ui::TabBar*>(&view)) return std::min(limit, view.convertRectTo(view.bounds(), &space).minY());
  for (const auto& child : view.subviews())
    if (child) limit = tabBarTop(*child, space, limit);
  return limit;
}

}  // namespace

std::vector<ui::Rect> ov_contentFrames(const ui::View& root, const ui::View& space, const ui::View* leftOut) {
  Occupied occupied;
  collect(root, space, leftOut, false, false, occupied);
  return occupied.frames;
}

std::vector<ui::Rect> ov_tappableFrames(const ui::View& root, const ui::View& space, const ui::View* leftOut) {
  Occupied occupied;
  collect(root, space, leftOut, false, true, occupied);
  return occupied.areas;
}

std::optional<double> ov_clearBottom(const std::vector<ui::Rect>& frames, const ui::Rect& box, double highestTop,
                                     const std::vector<ui::Rect>& areas) {
  ui::Rect at = box;
  auto lift = [&at](const ui::Rect& frame) {
    at.origin.y = frame.minY() - at.height();
    return true;
  };
  // Each pass lifts the box above the lowest frame it still overlaps, or the lowest area it lies
  // across; frames above it come next.
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& frame : frames)
      if (frame.width() > 0 && frame.height() > 0 && frame.intersects(at)) moved = lift(frame);
    for (const auto& area : areas)
      if (area.width() > 0 && area.height() > 0 && area.intersects(at) && !liesWithin(area, at)) moved = lift(area);
    if (at.minY() < highestTop) return std::nullopt;
  }
  return at.maxY();
}

ui::Rect ov_noticeFrame(const ui::View& space, const ui::Rect& box, const ui::View* notice) {
  const ui::Window* window = space.window();
  if (!window) return box;
  const ui::EdgeInsets safe = ui::Screen::mainScreen().safeAreaInsets();
  const ui::Rect screen = window->convertRectTo(window->bounds(), &space);
  const double navigationBottom = screen.minY() + safe.top + 44;
  const double lowest = tabBarTop(*window, space, screen.maxY() - safe.bottom) - 8;
  ui::Rect at{{box.minX(), lowest - box.height()}, box.size};
  // A notice hides no button either, even one drawn without a label (an icon, a custom title);
  // where pictures leave no band free (a poster over a share sheet), it may lie over a picture
  // rather than over the texts and buttons below it.
  for (const bool pictures : {true, false}) {
    Occupied all, shown;
    collect(*window, space, notice, true, false, all, pictures);
    for (const auto& frame : all.frames)
      if (frame.intersects(screen)) shown.frames.push_back(frame);
    // Over a picture, tapped or not, is the fallback's whole point.
    for (const auto& area : all.areas)
      if (pictures && area.intersects(screen)) shown.areas.push_back(area);
    if (const auto bottom = ov_clearBottom(shown.frames, at, navigationBottom, shown.areas)) {
      at.origin.y = *bottom - box.height();
      return at;
    }
  }
  at.origin.y = lowest - box.height();
  return at;
}

namespace {

constexpr double kNoticeGap = 8;  // between a notice and what ends above it
constexpr double kFarthestRoom = 0.25;  // of the window's height: a list would jump farther than a glance follows
const char kRoomMadeKey = 0;

bool scrollsUpAndDown(const ui::ScrollView& list) {
  return list.contentSize().width <= list.bounds().width() + 1 || list.bounds().height() > 64;
}

// The texts and live controls shown inside `view` that reach into `box` (window coordinates).
void coveredBy(const ui::View& view, const ui::View* leftOut, const ui::Rect& box, std::vector<const ui::View*>& out) {
  for (const auto& child : view.subviews()) {
    if (!child || child.get() == leftOut || child->isHidden() || child->alpha() <= 0.01) continue;
    const auto* label = dynamic_cast<const ui::Label*>(child.get());
    const auto* control = dynamic_cast<const ui::Control*>(child.get());
    if (((label && !label->text().empty()) || (control && control->isEnabled())) &&
        child->convertRectTo(child->bounds(), nullptr).intersects(box))
      out.push_back(child.get());
    coveredBy(*child, leftOut, box, out);
  }
}

std::shared_ptr<ui::ScrollView> listAround(const ui::View& view) {
  for (auto v = view.superview(); v; v = v->superview())
    if (auto list = std::dynamic_pointer_cast<ui::ScrollView>(v); list && scrollsUpAndDown(*list)) return list;
  return nullptr;
}

// The room one list made: put back once the notice has gone.
struct NoticeRoom {
  std::weak_ptr<ui::ScrollView> list;
  double addedInset = 0, from = 0, to = 0;
  void undo() const {
    auto shown = list.lock();
    if (!shown) return;
    if (addedInset > 0) {
      ui::EdgeInsets inset = shown->contentInset();
      inset.bottom = std::max(0.0, inset.bottom - addedInset);
      shown->setContentInset(inset);
    }
    const double y = shown->contentOffset().y;
    const double back = std::abs(y - to) < 0.5 ? from : y;
    const double lowest = shown->minContentOffset().y, highest = std::max(lowest, shown->maxContentOffset().y);
    shown->setContentOffset({shown->contentOffset().x, std::clamp(back, lowest, highest)}, true);
  }
};

void undoWhenGone(const std::weak_ptr<ui::View>& notice, NoticeRoom room) {
  dispatch::main().after(kNoticeReplaceInterval, [notice, room] {
    auto view = notice.lock();
    if (view && view->window()) return undoWhenGone(notice, room);
    room.undo();
  });
}

}  // namespace

bool ov_makeRoomUnderNotice(const std::shared_ptr<ui::View>& notice, const ui::Rect& box) {
  const ui::Window* window = notice ? notice->window() : nullptr;
  if (!window || notice->associatedObject(&kRoomMadeKey)) return false;
  std::vector<const ui::View*> covered;
  coveredBy(*window, notice.get(), box, covered);
  // The list holding what lies under the notice, and how far its content runs on below the notice's top.
  std::shared_ptr<ui::ScrollView> inner;
  double needed = 0;
  for (const ui::View* view : covered) {
    auto list = listAround(*view);
    if (!list) continue;
    const double end = list->convertRectTo({{0, 0}, {list->bounds().width(), list->contentSize().height}}, nullptr).maxY();
    const double reach = end - (box.minY() - kNoticeGap);
    if (reach > needed) needed = reach, inner = list;
  }
  if (!inner || needed > window->bounds().height() * kFarthestRoom) return false;
  // The innermost list that can scroll that far moves; else the outermost, its end lowered.
  std::shared_ptr<ui::ScrollView> mover, outermost;
  for (std::shared_ptr<ui::View> v = inner; v; v = v->superview()) {
    auto list = std::dynamic_pointer_cast<ui::ScrollView>(v);
    if (!list || !scrollsUpAndDown(*list)) continue;
    outermost = list;
    if (!mover && list->maxContentOffset().y - list->contentOffset().y >= needed - 0.5) mover = list;
  }
  NoticeRoom room;
  if (!mover) {
    mover = outermost;
    room.addedInset = needed - std::max(0.0, mover->maxContentOffset().y - mover->contentOffset().y);
    ui::EdgeInsets inset = mover->contentInset();
    inset.bottom += room.addedInset;
    mover->setContentInset(inset);
  }
  room.list = mover;
  room.from = mover->contentOffset().y;
  room.to = room.from + needed;
  // At once, so that the notice is placed on the page as it will stand; going back glides.
  mover->setContentOffset({mover->contentOffset().x, room.to});
  notice->setAssociatedObject(&kRoomMadeKey, std::make_shared<bool>(true));
  undoWhenGone(notice, room);
  return true;
}

void ov_keepNoticePlaced(const std::shared_ptr<ui::View>& notice, std::function<void(ui::View&)> place,
                         double interval) {
  std::weak_ptr<ui::View> weak = notice;
  dispatch::main().after(interval, [weak, place = std::move(place), interval]() mutable {
    auto view = weak.lock();
    if (!view || !view->window()) return;
    place(*view);
    ov_keepNoticePlaced(view, std::move(place), interval);
  });
}
