#include "UIKit/Views/ProgressHUD.h"

#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Animation.h"

#include <algorithm>

namespace ui {

// Holds the run-loop timer so the HUD can cancel it; the timer keeps only a weak HUD.
class HUDHideTimer {
 public:
  explicit HUDHideTimer(std::shared_ptr<foundation::Timer> t) : timer(std::move(t)) {}
  ~HUDHideTimer() { timer->invalidate(); }
  std::shared_ptr<foundation::Timer> timer;
};

namespace {
constexpr double kFade = 0.3;
constexpr double kSpacing = 4;
}  // namespace

std::shared_ptr<ProgressHUD> ProgressHUD::showAddedTo(const ViewPtr& view, bool animated) {
  std::shared_ptr<ProgressHUD> hud(new ProgressHUD());
  hud->build();
  hud->setFrame(view->bounds());
  view->addSubview(hud);
  if (animated) {
    hud->setAlpha(0);
    animate(kFade, [hud] { hud->setAlpha(1); });
  }
  return hud;
}

std::shared_ptr<ProgressHUD> ProgressHUD::forView(const View& view) {
  const auto& subs = view.subviews();
  for (auto it = subs.rbegin(); it != subs.rend(); ++it)
    if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(*it); hud && !hud->hiding_) return hud;
  return nullptr;
}

void ProgressHUD::build() {
  setUserInteractionEnabled(true);  // the covered view takes no touches while a HUD shows
  setStaysInFront(true);            // rows and headers the page adds later go under it
  // The device blurs what lies under the box; here an opaque backing does that job, so a
  // translucent box colour never lets the page's text show through.
  backdrop_ = std::make_shared<View>();
  backdrop_->setBackgroundColor(Color::white(1));
  addSubview(backdrop_);
  box_ = std::make_shared<View>();
  box_->setCornerRadius(5);
  addSubview(box_);
  spinner_ = std::make_shared<ActivityIndicatorView>(ActivityIndicatorViewStyle::WhiteLarge);
  spinner_->setHidesWhenStopped(true);
  box_->addSubview(spinner_);
  spinner_->startAnimating();
  custom_ = std::make_shared<ImageView>();
  custom_->setHidden(true);
  box_->addSubview(custom_);
  label_ = std::make_shared<Label>();
  label_->setTextAlignment(TextAlignment::Center);
  label_->setTextColor(Color::white(1));
  box_->addSubview(label_);
}

void ProgressHUD::setMode(Mode mode) {
  mode_ = mode;
  if (mode == Mode::Indeterminate) {
    spinner_->startAnimating();
  } else {
    spinner_->stopAnimating();
  }
  custom_->setHidden(mode != Mode::CustomView);
  setNeedsLayout();
}

void ProgressHUD::setMargin(double m) {
  margin_ = m;
  setNeedsLayout();
}

void ProgressHUD::setSquare(bool square) {
  square_ = square;
  setNeedsLayout();
}

void ProgressHUD::setOffset(Point offset) {
  offset_ = offset;
  setNeedsLayout();
}

void ProgressHUD::layoutSubviews() {
  if (auto parent = superview()) setFrame(parent->bounds());
  View::layoutSubviews();
  const double maxWidth = std::max(0.0, bounds().size.width - 2 * margin_ - 40);
  Size top{0, 0};
  if (mode_ == Mode::Indeterminate) top = spinner_->intrinsicContentSize();
  if (mode_ == Mode::CustomView && custom_->image()) top = custom_->image()->size();
  const bool hasText = !label_->text().empty() || label_->attributedText();
  Size text = hasText ? label_->sizeThatFits({maxWidth, 1e6}) : Size{0, 0};
  text.width = std::min(text.width, maxWidth);
  const double gap = (top.height > 0 && hasText) ? kSpacing : 0;
  double width = std::max(top.width, text.width) + 2 * margin_;
  double height = top.height + gap + text.height + 2 * margin_;
  // Square while that leaves no large empty band: a long message keeps a box of its own shape.
  if (square_ && std::max(width, height) <= 1.5 * std::min(width, height)) width = height = std::max(width, height);
  const Rect b = bounds();
  const double x = std::clamp((b.size.width - width) / 2 + offset_.x, 0.0, std::max(0.0, b.size.width - width));
  const double y = std::clamp((b.size.height - height) / 2 + offset_.y, 0.0, std::max(0.0, b.size.height - height));
  box_->setFrame({{b.origin.x + x, b.origin.y + y}, {width, height}});
  backdrop_->setFrame(box_->frame());
  backdrop_->setCornerRadius(box_->cornerRadius());
  backdrop_->setHidden(box_->presentationBackgroundColor().isClear());
  const double contentTop = (height - (top.height + gap + text.height)) / 2;
  const Rect topRect{{(width - top.width) / 2, contentTop}, top};
  spinner_->setFrame(topRect);
  custom_->setFrame(topRect);
  label_->setHidden(!hasText);
  label_->setFrame({{(width - text.width) / 2, contentTop + top.height + gap}, text});
}

void ProgressHUD::hideAnimated(bool animated) {
  cancelHide();
  if (!animated) {
    removeFromSuperview();
    return;
  }
  hiding_ = true;
  auto self = std::static_pointer_cast<ProgressHUD>(shared_from_this());
  animate(kFade, [self] { self->setAlpha(0); }, [self](bool) { self->removeFromSuperview(); });
}

void ProgressHUD::hideAnimatedAfterDelay(bool animated, double delay) {
  cancelHide();
  auto weak = foundation::weakSelf(this);
  hideTimer_ = std::make_shared<HUDHideTimer>(
      foundation::Timer::scheduledTimerWithTimeInterval(delay, false, [weak, animated](foundation::Timer&) {
        if (auto hud = weak.lock()) {
          hud->hideTimer_.reset();
          hud->hideAnimated(animated);
        }
      }));
}

void ProgressHUD::cancelHide() { hideTimer_.reset(); }

ProgressHUD::~ProgressHUD() = default;

}  // namespace ui
