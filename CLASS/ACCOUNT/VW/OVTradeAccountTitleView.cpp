#include "ACCOUNT/VW/OVTradeAccountTitleView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/STATISTICS/OVTradingStatisticsViewController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

std::shared_ptr<OVTradeAccountTitleView> OVTradeAccountTitleView::create() {
  auto view = std::make_shared<OVTradeAccountTitleView>();
  view->p_setupViews();
  return view;
}

void OVTradeAccountTitleView::setIsLive(bool live) {
  isLive_ = live;
  label->setText(OVLocalizedString(live ? "Opem_Account_LiveTitle" : "Opem_Account_DemoTitle"));
  tradeStatisticsButton->setHidden(!live);
}

void OVTradeAccountTitleView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  setFrame({{0, 0}, {std::min(screen.width, screen.height), 22}});
  setBackgroundColor(theme.backgroundColor_new);

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_account"));
  addSubview(imageView);
  ui::makeConstraints(*imageView, [](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{20, 20});
    make.left().equalTo(17);
    make.centerY().equalTo(0);
  });

  label = labelWithText(OVLocalizedString("Opem_Account_LiveTitle"), ui::Font::systemFont(18, ui::FontWeight::Semibold),
                        theme.titleColor, ui::TextAlignment::Left);
  addSubview(label);
  auto icon = imageView;
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(icon, ui::LayoutAttribute::Right)).offset(4);
    make.centerY().equalTo(0);
  });

  tradeStatisticsButton = ov_buttonInitWithTitle(
      OVLocalizedString("Transcation_Statistics"), theme.titleColor, ui::Font::systemFont(12), [](ui::Button&) {
        auto statistics = std::make_shared<OVTradingStatisticsViewController>();
        statistics->setHidesBottomBarWhenPushed(true);
        auto top = OVRouter::currentViewController();
        if (auto* navigation = top ? OVRouter::navigationControllerFromController(top.get()) : nullptr)
          navigation->pushViewController(statistics, true);
      });
  tradeStatisticsButton->titleLabel()->setLineBreakMode(ui::LineBreakMode::Clip);
  tradeStatisticsButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_account_statistics_arrow"), theme.titleColor));
  tradeStatisticsButton->sizeToFit();
  tradeStatisticsButton->layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*tradeStatisticsButton, 0);
  addSubview(tradeStatisticsButton);
  const ui::Size fitted = tradeStatisticsButton->frame().size;
  ui::makeConstraints(*tradeStatisticsButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(fitted);
    make.right().equalTo(-17);
    make.centerY().equalTo(0);
  });
}
