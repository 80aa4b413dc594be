#include "COMMON/LAUNCH/OVApplicationLoadPageView.h"

#include "CATEGORY/UIView+Style.h"
#include "Foundation/NotificationCenter.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {

constexpr double kJumpRight = 15, kJumpTop = 22.5, kJumpHeight = 32, kJumpExtraWidth = 30, kJumpRadius = 16;
constexpr double kDetailBottom = 35, kDetailHeight = 45, kDetailExtraWidth = 90, kDetailSideMargin = 30,
                 kDetailRadius = 22.5;

ui::Color translucentBlack() { return ui::Color::rgba(0, 0, 0, 0.4); }

std::shared_ptr<ui::Button> pageButton(const std::string& title) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(ui::Color::whiteColor());
  button->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  button->setBackgroundColor(translucentBlack());
  return button;
}

double fittedTitleWidth(const std::shared_ptr<ui::Button>& button) {
  return button->titleLabel()->sizeThatFits({1e6, 1e6}).width;
}

}  // namespace

std::shared_ptr<OVApplicationLoadPageView> OVApplicationLoadPageView::initWithModel(
    std::shared_ptr<OVApplicationBannerModel> model) {
  auto page = std::make_shared<OVApplicationLoadPageView>();
  page->model_ = std::move(model);
  page->setUp();
  return page;
}

OVApplicationLoadPageView::~OVApplicationLoadPageView() {
  if (hideTimer_) hideTimer_->invalidate();
}

void OVApplicationLoadPageView::setUp() {
  const ui::Size screen = ui::Screen::mainScreen().size();
  // Portrait whatever the device's attitude: the shorter side is the width.
  setFrame({0, 0, std::min(screen.width, screen.height), std::max(screen.width, screen.height)});
  const ui::Color background = OVApplicationThemeManager::sharedManager().titleColor;
  setBackgroundColor(background);

  std::weak_ptr<OVApplicationLoadPageView> weak =
      std::static_pointer_cast<OVApplicationLoadPageView>(shared_from_this());

  pageImageView_ = std::make_shared<ui::ImageView>();
  pageImageView_->setImage(model_ ? model_->cachedImage() : nullptr);
  pageImageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  pageImageView_->setClipsToBounds(true);
  pageImageView_->setBackgroundColor(background);
  pageImageView_->setUserInteractionEnabled(true);
  pageImageView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->detailAction();
  }));
  addSubview(pageImageView_);

  jumpButton_ = pageButton(OVLocalizedString("LaunchGuide_Skip"));
  jumpButton_->setCornerRadius(kJumpRadius);
  jumpButton_->setClipsToBounds(true);
  jumpButton_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->hiddenPage(nullptr);
      },
      ui::ControlEventTouchUpInside);
  addSubview(jumpButton_);

  detailButton_ = pageButton(OVLocalizedString("Loading_JumpTo_Detail") + " " + ">");
  setCorner(*detailButton_, kDetailRadius);
  detailButton_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  detailButton_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->detailAction();
      },
      ui::ControlEventTouchUpInside);
  addSubview(detailButton_);
}

void OVApplicationLoadPageView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  pageImageView_->setFrame(b);

  const double jumpWidth = fittedTitleWidth(jumpButton_) + kJumpExtraWidth;
  jumpButton_->setFrame({b.size.width - kJumpRight - jumpWidth, QDLDeviceInfo::safeAreaTopAdapter(kJumpTop),
                         jumpWidth, kJumpHeight});

  const double detailWidth =
      std::min(fittedTitleWidth(detailButton_) + kDetailExtraWidth, b.size.width - kDetailSideMargin);
  const ui::Rect picture = pageImageView_->frame();
  detailButton_->setFrame({(b.size.width - detailWidth) / 2,
                           picture.origin.y + picture.size.height - kDetailBottom - kDetailHeight, detailWidth,
                           kDetailHeight});
}

void OVApplicationLoadPageView::didMoveToSuperview() {
  if (!superview() || hideTimer_) return;
  std::weak_ptr<OVApplicationLoadPageView> weak =
      std::static_pointer_cast<OVApplicationLoadPageView>(shared_from_this());
  hideTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(kDisplaySeconds, false, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->hiddenPage(nullptr);
  });
}

void OVApplicationLoadPageView::hiddenPage(std::function<void()> completion) {
  // The page counts as hidden from the start of its fade, so it hides, posts and opens once.
  if (alpha() == 0) return;
  auto self = std::static_pointer_cast<OVApplicationLoadPageView>(shared_from_this());
  ui::animate(
      kFadeSeconds, 0, ui::AnimationOptionCurveEaseIn, [self] { self->setAlpha(0); },
      [self, completion = std::move(completion)](bool) {
        if (self->hideTimer_) self->hideTimer_->invalidate();
        self->removeFromSuperview();
        if (completion) completion();
        foundation::NotificationCenter::defaultCenter().post(kLaunchAdDisappearNotification);
      });
}

void OVApplicationLoadPageView::detailAction() {
  const std::string link = model_ ? model_->link : std::string();
  hiddenPage([link] {
    if (!link.empty()) OVRouter::openURLString(link, OVRouter::currentViewController());
  });
}
