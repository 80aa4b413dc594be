#include "USER/AGENT/VW/OVCustomerManagerRatingView.h"
#include "USER/AGENT/VW/OVCustomerManagerColors.h"

#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double kHeight = 95;
constexpr double kTitleHeight = 17;
constexpr double kTitleInset = 20;

std::shared_ptr<ui::Label> label(const std::string& text, const ui::Color& colour) {
  return labelWithText(text, ui::Font::systemFont(13), colour, ui::TextAlignment::Left);
}

}  // namespace

float OVCustomerManagerRatingView::starValue(const std::string& rating) {
  try {
    return std::stof(rating) / 5;
  } catch (const std::exception&) {
    return 0;
  }
}

std::shared_ptr<OVCustomerManagerRatingView> OVCustomerManagerRatingView::create() {
  auto view = std::make_shared<OVCustomerManagerRatingView>();
  view->build();
  return view;
}

void OVCustomerManagerRatingView::build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double screenWidth = ui::Screen::mainScreen().shorterSide();
  const double padding = theme.xPadding;
  setFrame({{0, 0}, {screenWidth - 2 * padding, kHeight}});
  setCornerRadius(6);
  setBackgroundColor(theme.backgroundColor);
  makeShadowWithColor(*this, ui::Color::hexOr("B2B2B2", ui::Color::black()), 6, {0, 0}, 0.27);

  speedTextLabel = label(OVLocalizedString("User_Agent_Speed"), theme.titleColor);
  attitudeTextLabel = label(OVLocalizedString("User_Agent_Attitude"), theme.titleColor);
  const auto titleWidth = [](const ui::Label& l) { return l.intrinsicContentSize().width; };
  speedTextLabel->setFrame({{padding, kTitleInset}, {titleWidth(*speedTextLabel), kTitleHeight}});
  attitudeTextLabel->setFrame(
      {{padding, kHeight - kTitleInset - kTitleHeight}, {titleWidth(*attitudeTextLabel), kTitleHeight}});

  // Both rows line up after the longer title.
  const double rowWidth = screenWidth > 375 ? 144 : screenWidth * 144 / 375;
  const double rowX = std::max(speedTextLabel->frame().maxX(), attitudeTextLabel->frame().maxX()) + 25;
  const auto row = [&](const ui::Label& title) {
    auto stars = OVStarRatingView::initWithFrame({0, 0, rowWidth, 16});
    stars->setFrame({{rowX, title.frame().midY() - 8 - 1}, {rowWidth, 16}});
    stars->setScore(1, false);  // before the card listens, so no text is written
    return stars;
  };
  speedRateView = row(*speedTextLabel);
  attitudeRateView = row(*attitudeTextLabel);

  const auto scoreLabel = [&](const OVStarRatingView& stars, const ui::Label& title) {
    auto l = label("5.0", ovManagerCaptionColor());
    const ui::Size size = l->intrinsicContentSize();
    l->setFrame({{stars.frame().maxX() + 15, title.frame().midY() - size.height / 2}, {std::max(size.width, 30.0), size.height}});
    return l;
  };
  speedScoreLabel = scoreLabel(*speedRateView, *speedTextLabel);
  attitudeScoreLabel = scoreLabel(*attitudeRateView, *attitudeTextLabel);

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{speedTextLabel, attitudeTextLabel, speedRateView,
                                                      attitudeRateView, speedScoreLabel, attitudeScoreLabel})
    addSubview(v);
  // The rows are the card's own; they hold it weakly, through its own control block.
  const std::shared_ptr<StarRatingViewDelegate> self(shared_from_this(), static_cast<StarRatingViewDelegate*>(this));
  speedRateView->setDelegate(self);
  attitudeRateView->setDelegate(self);
}

void OVCustomerManagerRatingView::setCanTouch(bool canTouch) {
  canTouch_ = canTouch;
  speedRateView->setUserInteractionEnabled(canTouch);
  attitudeRateView->setUserInteractionEnabled(canTouch);
}

void OVCustomerManagerRatingView::starRatingView(OVStarRatingView& view, float score) {
  if (!canTouch_) return;
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(score) * view.numberOfStar);
  (&view == speedRateView.get() ? speedScoreLabel : attitudeScoreLabel)->setText(text);
}
