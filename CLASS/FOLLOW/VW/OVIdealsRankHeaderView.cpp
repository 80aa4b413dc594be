#include "FOLLOW/VW/OVIdealsRankHeaderView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

std::shared_ptr<ui::Button> periodButton(const char* key) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setTitle(OVLocalizedString(key));
  button->titleLabel()->setFont(ui::Font::systemFont(12));
  // The toggle stands on the podium's brand-yellow gradient.
  button->setTitleColor(ui::darkenedToContrast(theme.subTitleColor_new_lighter, theme.mainColor, ui::kTextContrast));
  button->setTitleColor(theme.titleColor, ui::ControlStateSelected);
  return button;
}

}  // namespace

std::shared_ptr<OVIdealsRankHeaderView> OVIdealsRankHeaderView::create() {
  auto view = std::make_shared<OVIdealsRankHeaderView>();
  view->p_setupViews();
  return view;
}

void OVIdealsRankHeaderView::p_setupViews() {
  OVMasterRankHeaderView::p_setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = screenWidth();
  topContainer->setHidden(true);
  setBackgroundColor(theme.backgroundColor_new);
  mx_addRoundedCorners(*container, ui::CornerTopLeft | ui::CornerTopRight, {8, 8});

  auto weak = foundation::weakSelf(this);
  monthButton = periodButton("Monthly");
  weekButton = periodButton("Weekly");
  weekButton->setSelected(true);
  ov_addEvent(*monthButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->setIsMonth(true);
  });
  ov_addEvent(*weekButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->setIsMonth(false);
  });
  const double monthWidth = monthButton->intrinsicContentSize().width;
  const double weekWidth = weekButton->intrinsicContentSize().width;
  const double monthX = w - theme.xPadding - monthWidth;
  monthButton->setFrame({{monthX, 12}, {monthWidth, 18}});
  auto separator = std::make_shared<ui::View>(ui::Rect{{monthX - 10 - 1, 12 + 3}, {1, 12}});
  separator->setBackgroundColor(ui::Color::hexOr("9FA3AB", theme.separatorColor));
  weekButton->setFrame({{separator->frame().minX() - 10 - weekWidth, 12}, {weekWidth, 18}});
  container->addSubview(monthButton);
  container->addSubview(separator);
  container->addSubview(weekButton);

  const double stageBottom = topContainerHeight() + containerHeight();
  bottomContainer = std::make_shared<ui::View>(ui::Rect{{0, stageBottom}, {w, viewHeight() - stageBottom}});
  bottomContainer->setBackgroundColor(theme.backgroundColor);
  addSubview(bottomContainer);

  rankButton = std::make_shared<ui::Button>();
  rankButton->setTitle(OVLocalizedString("Community_All_Rankings"));
  rankButton->titleLabel()->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  rankButton->setTitleColor(theme.titleColor);
  rankButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_in"), theme.titleColor));
  const double rankWidth = rankButton->intrinsicContentSize().width + 2 + 14;
  rankButton->setFrame({{(w - rankWidth) / 2, stageBottom}, {rankWidth, 15}});
  rankButton->layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*rankButton, 2);
  ov_addEvent(*rankButton, ui::ControlEventTouchUpInside,
              [](ui::Button&) { OVRouter::openURLString(kRankingsRoute, nullptr); });
  addSubview(rankButton);

  const double shapeHeight = w / 15.625;
  shapeImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_genius_follow_shape"));
  shapeImageView->setFrame({{0, viewHeight() - 43 - shapeHeight}, {w, shapeHeight}});
  addSubview(shapeImageView);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Home_Genius_Follow"));
  titleLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Bold));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  titleLabel->setFrame({{15, viewHeight() - 8 - 22}, {w - 30, 22}});
  addSubview(titleLabel);
}

void OVIdealsRankHeaderView::setIsMonth(bool month) {
  if (month == isMonth_) return;
  isMonth_ = month;
  monthButton->setSelected(month);
  weekButton->setSelected(!month);
  if (block_) block_();
}
