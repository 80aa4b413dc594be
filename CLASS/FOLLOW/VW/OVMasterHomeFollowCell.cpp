#include "FOLLOW/VW/OVMasterHomeFollowCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterFigureColumn.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMasterHomeFollowCell);


void OVMasterHomeFollowCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  setBackgroundColor(theme.darkBackgroundColor);
  content->setBackgroundColor(theme.darkBackgroundColor);
  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(theme.backgroundColor);
  bgView->setCornerRadius(8);
  bgView->setBorderWidth(theme.separatorHeight);
  bgView->setBorderColor(ui::Color::hexOr("DDE1E9", theme.separatorColor));
  content->addSubview(bgView);
  ui::makeConstraints(*bgView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(theme.xPadding);
    m.right().equalTo(content).offset(-theme.xPadding);
    m.top().equalTo(content).offset(10);
    m.bottom().equalTo(content).offset(-10);
  });
  p_setupStrip();
  p_setupFigures();
  OVMarketsSocket::sharedInstance().addDelegate(std::static_pointer_cast<OVMasterHomeFollowCell>(shared_from_this()));
}

void OVMasterHomeFollowCell::p_setupStrip() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto card = bgView;
  masterStrip = std::make_shared<ui::View>();
  card->addSubview(masterStrip);
  ui::makeConstraints(*masterStrip, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(card);
    m.height().equalTo(60);
  });
  std::weak_ptr<OVMasterHomeFollowCell> weak = std::static_pointer_cast<OVMasterHomeFollowCell>(shared_from_this());
  masterStrip->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock(); self && self->detailBlock) self->detailBlock();
  }));
  auto strip = masterStrip;

  avatarImageV = std::make_shared<ui::ImageView>();
  avatarImageV->setImage(ui::Image::named("icon_avatar_default"));
  avatarImageV->setContentMode(ui::ContentMode::ScaleAspectFill);
  avatarImageV->setClipsToBounds(true);
  avatarImageV->setCornerRadius(17.5);
  avatarImageV->setBackgroundColor(theme.darkBackgroundColor);
  avatarImageV->setBorderColor(theme.titleColor_new);
  avatarImageV->setBorderWidth(theme.separatorHeight);
  strip->addSubview(avatarImageV);
  ui::makeConstraints(*avatarImageV, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(strip).offset(15);
    m.centerY().equalTo(strip);
    m.size().equalTo(ui::Size{35, 35});
  });

  followB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Transcation_Message_Follow"), theme.titleColor,
                                               ui::Font::systemFont(15, ui::FontWeight::Medium),
                                               [weak](ui::Button&) {
                                                 if (auto self = weak.lock(); self && self->followBlock)
                                                   self->followBlock();
                                               });
  followB->setAccessibilityIdentifier("Follow");
  followB->setBackgroundColor(theme.mainColor);
  followB->setCornerRadius(4);
  followB->setClipsToBounds(true);
  strip->addSubview(followB);
  auto avatar = avatarImageV;
  ui::makeConstraints(*followB, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(strip).offset(-15);
    m.centerY().equalTo(avatar);
    m.size().equalTo(ui::Size{70, 30});
  });
  auto follow = followB;

  nickNameL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  strip->addSubview(nickNameL);
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatar, A::Right)).offset(8);
    m.top().equalTo(strip).offset(13);
    m.right().lessThanOrEqualTo(ui::anchor(follow, A::Left)).offset(-8);
    m.height().equalTo(17);
  });
  recentlyProfitRateL = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.subTitleColor_new_lighter,
                              ui::TextAlignment::Left);
  // A long language's line shrinks a little beside the Follow button rather than lose its figure.
  recentlyProfitRateL->setAdjustsFontSizeToFitWidth(true);
  recentlyProfitRateL->setMinimumScaleFactor(0.75);
  strip->addSubview(recentlyProfitRateL);
  auto nick = nickNameL;
  ui::makeConstraints(*recentlyProfitRateL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nick, A::Left));
    m.top().equalTo(ui::anchor(nick, A::Bottom));
    m.right().lessThanOrEqualTo(ui::anchor(follow, A::Left)).offset(-8);
    m.height().equalTo(17);
  });

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor_new);
  card->addSubview(line);
  const double pixel = 1.0 / std::max(1.0, ui::Screen::mainScreen().scale());
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(card).offset(60);
    m.left().equalTo(card).offset(15);
    m.right().equalTo(card).offset(-15);
    m.height().equalTo(pixel);
  });
}

void OVMasterHomeFollowCell::p_setupFigures() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto card = bgView;
  symbolL = labelWithText("", ui::Font::systemFont(18, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  card->addSubview(symbolL);
  ui::makeConstraints(*symbolL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(card).offset(15);
    m.top().equalTo(card).offset(60 + 14);
    m.height().equalTo(22);
  });
  auto symbol = symbolL;
  typeL = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", theme.increasePriceColor, ui::Font::systemFont(12, ui::FontWeight::Medium),
                                              ui::TextAlignment::Center);
  typeL->setCornerRadius(2);
  typeL->setClipsToBounds(true);
  typeL->setBorderWidth(theme.separatorHeight);
  card->addSubview(typeL);
  ui::makeConstraints(*typeL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(symbol, A::Right)).offset(8);
    m.centerY().equalTo(symbol);
    m.height().equalTo(16);
  });
  timeL = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.subTitleColor_new_lighter,
                ui::TextAlignment::Right);
  card->addSubview(timeL);
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(card).offset(-15);
    m.centerY().equalTo(symbol);
  });

  auto panel = std::make_shared<ui::View>();
  panel->setBackgroundColor(theme.backgroundColor_new);
  panel->setCornerRadius(8);
  card->addSubview(panel);
  ui::makeConstraints(*panel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(symbol, A::Bottom)).offset(12);
    m.left().equalTo(card).offset(15);
    m.right().equalTo(card).offset(-15);
    m.height().equalTo(70);
  });

  const double width = (OVBasePopup::shorterScreenSide() - 120) / 3;
  const OVMasterFigureStyle style{OVCommon::numberFontWithFontName("Roboto-Medium", 15), theme.titleColor_new, 20,
                                  OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.subTitleColor_new_lighter,
                                  17, 2};
  // Three columns centred on the thirds of their container.
  const double cardWidth = OVBasePopup::shorterScreenSide() - 2 * theme.xPadding;
  auto place = [&](const ui::ViewPtr& box, const ui::ViewPtr& holder, double holderWidth, const ui::Anchor& top,
                   double topOffset, int index) {
    holder->addSubview(box);
    ui::makeConstraints(*box, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(top).offset(topOffset);
      m.centerX().equalTo(ui::anchor(holder, A::CenterX)).offset((index - 1) * holderWidth / 3);
    });
  };
  const auto openPrice = OVMasterFigureColumn::make("Deal_Success_OpenPrice", style, width);
  const auto lots = OVMasterFigureColumn::make("Deal_Lot", style, width);
  const auto profit = OVMasterFigureColumn::make("Position_Profit", style, width);
  place(openPrice.box, panel, cardWidth - 30, ui::anchor(panel, A::Top), 14, 0);
  place(lots.box, panel, cardWidth - 30, ui::anchor(panel, A::Top), 14, 1);
  place(profit.box, panel, cardWidth - 30, ui::anchor(panel, A::Top), 14, 2);
  openPriceL = openPrice.value;
  lotsL = lots.value;
  profitL = profit.value;

  const auto openTime = OVMasterFigureColumn::make("Position_OpenTime", style, width);
  const auto sltp = OVMasterFigureColumn::make("Position_SLTP", style, width);
  auto followers = OVMasterFigureColumn::make("Home_Follows_Number", style, width);
  followers.value->setTextColor(theme.mainTextColor);
  place(openTime.box, card, cardWidth, ui::anchor(panel, A::Bottom), 13, 0);
  place(sltp.box, card, cardWidth, ui::anchor(panel, A::Bottom), 13, 1);
  place(followers.box, card, cardWidth, ui::anchor(panel, A::Bottom), 13, 2);
  openTimeL = openTime.value;
  sltpL = sltp.value;
  followsL = followers.value;
}

void OVMasterHomeFollowCell::setModel(const std::shared_ptr<OVMasterFollowListModel>& order) {
  model = order;
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  followB->setHidden(OVMasterOrderTexts::isOwnOrder(*model) || isFollowed);
  nickNameL->setText(model->nickname);
  ov_setImageWithURL(avatarImageV, model->profilePhoto, ui::Image::named("icon_avatar_default"));
  recentlyProfitRateL->setAttributedText(OVMasterOrderTexts::weeklyProfitLine(
      *model, recentlyProfitRateL->font(), theme.subTitleColor_new_lighter, theme.subTitleColor_new));
  const std::string age = timeString(model->openTime);
  timeL->setText(age);
  // A full date means older than a week: the open time below says it already.
  timeL->setHidden(age.find(':') != std::string::npos);
  symbolL->setText(model->symbol);
  const ui::Color side = OVMasterOrderTexts::sideColor(*model);
  typeL->setText(OVMasterOrderTexts::sideText(*model));
  typeL->setTextColor(OVApplicationThemeManager::textToneOn(side, side.withAlpha(0.1)));
  typeL->setBorderColor(side);
  typeL->setBackgroundColor(side.withAlpha(0.1));
  openPriceL->setText(OVMasterOrderTexts::priceText(*model, model->openPrice));
  lotsL->setText(ov_lotsText(model->volume()));
  p_showProfit();
  openTimeL->setText(OVMasterOrderTexts::openTimeText(model->openTime));
  sltpL->setText(OVMasterOrderTexts::sltpText(*model));
  followsL->setText(ov_countText(model->followPeopleCount));
  const double width = (OVBasePopup::shorterScreenSide() - 120) / 3;
  const ui::Font valueFont = OVCommon::numberFontWithFontName("Roboto-Medium", 15);
  OVMasterFigureColumn::fitRow({openPriceL, lotsL, profitL}, valueFont, width);
  OVMasterFigureColumn::fitRow({openTimeL, sltpL, followsL}, valueFont, width);
}

void OVMasterHomeFollowCell::setIsFollowed(bool followed) {
  isFollowed = followed;
  if (followed) followB->setHidden(true);
}

void OVMasterHomeFollowCell::p_showProfit() {
  profitL->setText(OVMasterOrderTexts::signedMoney(model->alreadyCloseAll ? model->totalCloseProfit : model->profit));
}

void OVMasterHomeFollowCell::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (OVMasterOrderTexts::takeQuote(model.get(), quote, true)) p_showProfit();
}

void OVMasterHomeFollowCell::socket_onReceivedLatestRate(const OVLatestRateModel& rate) {
  if (OVMasterOrderTexts::takeRate(model.get(), rate, true)) p_showProfit();
}
