#include "ACCOUNT/VW/OVTradeAccountOpenLiveView.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

std::shared_ptr<OVTradeAccountOpenLiveView> OVTradeAccountOpenLiveView::create() {
  auto view = std::make_shared<OVTradeAccountOpenLiveView>();
  view->p_setupViews();
  return view;
}

void OVTradeAccountOpenLiveView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  setBackgroundColor(theme.backgroundColor_new);
  setFrame({{0, 0}, {std::min(screen.width, screen.height), 60}});

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_account_open_live_bg"));
  imageView->setUserInteractionEnabled(true);
  ov_addActionWithClosure(*imageView, [] {
    auto top = OVRouter::currentViewController();
    OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(
        top ? OVRouter::navigationControllerFromController(top.get()) : nullptr);
  });
  addSubview(imageView);
  const double pad = theme.xPadding;
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(pad);
    make.right().equalTo(-pad);
    make.height().equalTo(60);
    make.centerY().equalTo(0);
  });

  label = labelWithText(OVLocalizedString("AccountList_OpenLiveTitle"), ui::Font::systemFont(16, ui::FontWeight::Medium),
                        ui::Color::whiteColor(), ui::TextAlignment::Center);
  imageView->addSubview(label);
  ui::makeConstraints(*label, [](ui::ConstraintMaker& make) { make.center().equalTo(0); });
}
