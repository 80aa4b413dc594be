#include "ACCOUNT/VW/OVTradeNoneAccountCard.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

void OVTradeNoneAccountCard::onInitView() {
  OVTradeBaseAccountCard::onInitView();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  bgImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_account_none_bg"));
  bgImageView->setUserInteractionEnabled(true);
  addSubview(bgImageView);

  titleLabel = labelWithText(OVLocalizedString("AccountList_OpenLiveTitle"), ui::Font::boldSystemFont(19),
                             ui::Color::whiteColor(), ui::TextAlignment::Left);
  bgImageView->addSubview(titleLabel);
  contentLabel = labelWithText(OVLocalizedString("Open_LiveTip"), ui::Font::boldSystemFont(13),
                               ui::Color::whiteColor().withAlpha(0.7), ui::TextAlignment::Left);
  bgImageView->addSubview(contentLabel);

  liveButton = ov_buttonInitWithTitle(OVLocalizedString("AccountList_OpenLiveTitle"), theme.themeTextColor,
                                      ui::Font::systemFont(16, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                        auto self = weak.lock();
                                        if (self && self->onLiveTapBlock) self->onLiveTapBlock();
                                      });
  liveButton->setBackgroundColor(theme.mainColor);
  liveButton->setCornerRadius(4);
  liveButton->setClipsToBounds(true);
  bgImageView->addSubview(liveButton);

  demoButton = ov_buttonInitWithTitle(OVLocalizedString("AccountList_OpenDemoTitle"), ui::Color::whiteColor(),
                                      ui::Font::systemFont(14, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                        auto self = weak.lock();
                                        if (self && self->onDemoTapBlock) self->onDemoTapBlock();
                                      });
  bgImageView->addSubview(demoButton);

  infoLabel = tipLabel("");
  ov_addActionWithClosure(*infoLabel, [] {
    auto top = OVRouter::currentViewController();
    OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(
        top ? OVRouter::navigationControllerFromController(top.get()) : nullptr);
  });
  addSubview(infoLabel);

  handleTimer();

  const double pictureWidth = shortSide() - 16;
  ui::makeConstraints(*bgImageView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(0);
    make.left().equalTo(8);
    make.right().equalTo(-8);
    make.width().equalTo(pictureWidth);
    make.height().equalTo(211);
  });
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(37);
    make.top().equalTo(33);
  });
  auto title = titleLabel;
  auto content = contentLabel;
  auto live = liveButton;
  auto picture = bgImageView;
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(title, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(8);
  });
  ui::makeConstraints(*liveButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(title, ui::LayoutAttribute::Left));
    make.centerX().equalTo(0);
    make.height().equalTo(42);
    make.top().equalTo(ui::anchor(content, ui::LayoutAttribute::Bottom)).offset(30);
  });
  ui::makeConstraints(*demoButton, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(0);
    make.top().equalTo(ui::anchor(live, ui::LayoutAttribute::Bottom)).offset(12);
    make.height().equalTo(17);
  });
  const double pad = theme.xPadding;
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(pad);
    make.centerX().equalTo(0);
    make.top().equalTo(ui::anchor(picture, ui::LayoutAttribute::Bottom)).offset(6);
    make.bottom().equalTo(0);
  });

  startTimer();
}

void OVTradeNoneAccountCard::handleTimer() {
  OVTradeBaseAccountCard::handleTimer();
  infoLabel->setAttributedText(countdownLineWithCount(count()));
}
