#include "UIKit/Animation/AnimationGroup.h"

#include "UIKit/Views/View.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace ui {

namespace {

// Enough key values that the sampled curve and its turn stay within a fraction of a point.
constexpr int kPathSamples = 48;

struct GroupState {
  int pending = 0;
  bool finished = true;
  bool reported = false;
  std::function<void(bool)> didStop;
};

struct Entry {
  std::weak_ptr<View> view;
  const View* key = nullptr;
  std::string name;
  AnimationGroup group;  // as added, without its callback
  std::vector<std::string> memberKeys;
  std::shared_ptr<GroupState> state;
};

std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}

void prune() {
  auto& list = entries();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.view.expired(); }), list.end());
}

std::vector<Entry>::iterator find(const View& view, const std::string& name) {
  auto& list = entries();
  return std::find_if(list.begin(), list.end(),
                      [&](const Entry& e) { return e.key == &view && e.name == name && !e.view.expired(); });
}

std::string memberKey(const std::string& group, const char* member) { return group + "\x1f" + member; }

AnimationCompletion memberStopped(std::shared_ptr<GroupState> state, View* view, std::string name) {
  return [state, view, name](bool finished) {
    if (!finished) state->finished = false;
    if (--state->pending > 0 || state->reported) return;
    state->reported = true;
    auto callback = std::move(state->didStop);
    // A group removed on completion leaves the view's records with its end.
    if (state->finished) {
      auto it = find(*view, name);
      if (it != entries().end() && it->group.removedOnCompletion) {
        auto keys = it->memberKeys;
        entries().erase(it);
        for (const auto& k : keys) removeAnimation(*view, k);
      }
    }
    if (callback) callback(state->finished);
  };
}

}  // namespace

Point CubicBezierPath::pointAt(double t) const {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * start.x + b * control1.x + c * control2.x + d * end.x,
          a * start.y + b * control1.y + c * control2.y + d * end.y};
}

double CubicBezierPath::tangentAngleAt(double t) const {
  const double u = 1 - t;
  auto derivative = [&](double p0, double p1, double p2, double p3) {
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
  };
  double dx = derivative(start.x, control1.x, control2.x, end.x);
  double dy = derivative(start.y, control1.y, control2.y, end.y);
  if (dx == 0 && dy == 0) {  // a control point on an end: the chord gives the direction
    dx = end.x - start.x;
    dy = end.y - start.y;
  }
  return std::atan2(dy, dx);
}

void addAnimationGroup(View& view, const std::string& key, AnimationGroup group) {
  removeAnimationGroup(view, key);
  prune();
  auto state = std::make_shared<GroupState>();
  state->didStop = std::move(group.didStop);
  group.didStop = nullptr;

  std::vector<std::pair<std::string, KeyframeAnimation>> members;
  auto cut = [&](double d) { return std::clamp(d, 0.0, std::max(0.0, group.duration)); };
  auto holds = [&](bool member) { return member && group.fillsForwards; };
  if (group.position) {
    const auto& p = *group.position;
    KeyframeAnimation move;
    move.property = AnimatableProperty::Center;
    move.duration = cut(p.duration);
    move.curve = p.curve;
    move.fillsForwards = holds(p.fillsForwards);
    KeyframeAnimation turn = move;
    turn.property = AnimatableProperty::RotationZ;
    double previous = 0;
    for (int i = 0; i <= kPathSamples; ++i) {
      const double t = double(i) / kPathSamples;
      move.values.push_back(animationValue(p.path.pointAt(t)));
      move.keyTimes.push_back(t);
      // Unwrapped, so the turn never spins the long way round between two samples.
      double angle = p.path.tangentAngleAt(t);
      if (i > 0)
        while (angle - previous > std::numbers::pi) angle -= 2 * std::numbers::pi;
      if (i > 0)
        while (previous - angle > std::numbers::pi) angle += 2 * std::numbers::pi;
      previous = angle;
      turn.values.push_back(animationValue(angle));
      turn.keyTimes.push_back(t);
    }
    members.emplace_back(memberKey(key, "position"), std::move(move));
    if (p.rotatesWithPath) members.emplace_back(memberKey(key, "rotation"), std::move(turn));
  }
  int index = 0;
  for (const auto& basic : group.animations) {
    KeyframeAnimation a;
    a.property = basic.property;
    a.values = {animationValue(basic.fromValue), animationValue(basic.toValue)};
    a.duration = cut(basic.duration);
    a.curve = AnimationCurve::Linear;
    a.fillsForwards = holds(basic.fillsForwards);
    members.emplace_back(memberKey(key, ("basic" + std::to_string(index++)).c_str()), std::move(a));
  }

  Entry entry{view.weak_from_this(), &view, key, group, {}, state};
  for (const auto& m : members) entry.memberKeys.push_back(m.first);
  entries().push_back(std::move(entry));
  if (members.empty()) {
    memberStopped(state, &view, key)(true);
    return;
  }
  state->pending = static_cast<int>(members.size());
  for (auto& [name, animation] : members) {
    animation.didStop = memberStopped(state, &view, key);
    addAnimation(view, name, std::move(animation));
  }
}

void removeAnimationGroup(View& view, const std::string& key) {
  auto it = find(view, key);
  if (it == entries().end()) return;
  auto keys = it->memberKeys;
  entries().erase(it);
  for (const auto& k : keys) removeAnimation(view, k);
}

const AnimationGroup* animationGroup(const View& view, const std::string& key) {
  auto it = find(view, key);
  return it == entries().end() ? nullptr : &it->group;
}

}  // namespace ui
