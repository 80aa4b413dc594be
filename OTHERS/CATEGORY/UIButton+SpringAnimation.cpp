#include "CATEGORY/UIButton+SpringAnimation.h"

#include "UIKit/Animation/Animation.h"

#include <map>
#include <optional>
#include <vector>

namespace {

// What a button carries; an entry whose button is gone counts as unset (the address may be reused).
struct SpringValues {
  std::weak_ptr<ui::View> owner;
  std::optional<float> duration, dampingRatio, velocity, transformScale;
  std::vector<ui::Control::ActionId> targets;
};

std::map<const ui::Button*, SpringValues>& table() {
  static std::map<const ui::Button*, SpringValues> values;
  return values;
}

const SpringValues* find(const ui::Button& button) {
  auto it = table().find(&button);
  if (it == table().end() || it->second.owner.expired()) return nullptr;
  return &it->second;
}

SpringValues& entry(ui::Button& button) {
  // Drop what died, so the table follows the live buttons.
  std::erase_if(table(), [](const auto& item) { return item.second.owner.expired(); });
  SpringValues& values = table()[&button];
  if (values.owner.expired()) values = SpringValues{button.weak_from_this(), {}, {}, {}, {}, {}};
  return values;
}

double read(const ui::Button& button, std::optional<float> SpringValues::*member, double fallback) {
  const SpringValues* values = find(button);
  return values && values->*member ? double(*(values->*member)) : fallback;
}

}  // namespace

double k_duration(const ui::Button& b) { return read(b, &SpringValues::duration, 1.0); }
double k_dampingRatio(const ui::Button& b) { return read(b, &SpringValues::dampingRatio, 0.6); }
double k_velocity(const ui::Button& b) { return read(b, &SpringValues::velocity, 5.0); }
double k_transformScale(const ui::Button& b) { return read(b, &SpringValues::transformScale, 0.8); }
void setK_duration(ui::Button& b, double v) { entry(b).duration = float(v); }
void setK_dampingRatio(ui::Button& b, double v) { entry(b).dampingRatio = float(v); }
void setK_velocity(ui::Button& b, double v) { entry(b).velocity = float(v); }
void setK_transformScale(ui::Button& b, double v) { entry(b).transformScale = float(v); }

void mx_addTouchUpSpringAnimation(ui::Button& button) { mx_addTouchUpSpringAnimation(button, 1.0, 0.4, 20); }

void mx_addTouchUpSpringAnimation(ui::Button& button, double duration, double dampingRatio, double velocity) {
  setK_duration(button, duration);
  setK_dampingRatio(button, dampingRatio);
  setK_velocity(button, velocity);
  setK_transformScale(button, 0.8);
  auto self = [](ui::Control& control) -> ui::Button& { return static_cast<ui::Button&>(control); };
  auto& targets = entry(button).targets;
  targets.push_back(button.addTarget([self](ui::Control& c, ui::ControlEvent) { mx_didButtonTouchDown(self(c)); },
                                     ui::ControlEventTouchDown));
  targets.push_back(button.addTarget([self](ui::Control& c, ui::ControlEvent) { mx_didButtonTouchUpOutSide(self(c)); },
                                     ui::ControlEventTouchUpOutside));
  targets.push_back(button.addTarget([self](ui::Control& c, ui::ControlEvent) { mx_didButtonTouchUpInside(self(c)); },
                                     ui::ControlEventTouchUpInside));
}

void mx_removeTouchUpSpringAnimation(ui::Button& button) {
  if (!find(button)) return;
  auto& targets = entry(button).targets;
  for (ui::Control::ActionId id : targets) button.removeTarget(id);
  targets.clear();
}

void mx_didButtonTouchDown(ui::Button& button) { mx_beginSpringAnimation(button); }
void mx_didButtonTouchUpOutSide(ui::Button& button) { mx_endSpringAnimationWithDelay(button, 0); }
void mx_didButtonTouchUpInside(ui::Button& button) { mx_endSpringAnimationWithDelay(button, 0.2); }

void mx_beginSpringAnimation(ui::Button& button) {
  const double scale = k_transformScale(button);
  mx_animationWithDuration(button, k_duration(button), 0, k_dampingRatio(button), k_velocity(button), 0,
                           ui::AffineTransform::scale(scale, scale));
}

void mx_endSpringAnimationWithDelay(ui::Button& button, double delay) {
  mx_animationWithDuration(button, k_duration(button), delay, k_dampingRatio(button), k_velocity(button), 0,
                           ui::AffineTransform::identity());
}

void mx_animationWithDuration(ui::Button& button, double duration, double delay, double dampingRatio, double velocity,
                              uint32_t, const ui::AffineTransform& transform) {
  std::weak_ptr<ui::View> weak = button.weak_from_this();
  ui::animateWithSpring(
      duration, delay, dampingRatio, velocity, 0, [&] { button.setTransform(transform); },
      [weak](bool) {
        if (auto view = weak.lock()) view->setTransform(ui::AffineTransform::identity());
      });
}
