#include "FOLLOW/VW/OVMasterOrderDetailHeader.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <cstdio>
#include <cstdlib>

using A = ui::LayoutAttribute;

namespace {

std::shared_ptr<ui::Label> detailLabel(const ui::Font& font, const ui::Color& color,
                                 ui::TextAlignment align = ui::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(font);
  l->setTextColor(color);
  l->setTextAlignment(align);
  return l;
}

ui::Font detailMedium(double size) { return ui::Font::systemFont(size, ui::FontWeight::Medium); }

}  // namespace

std::shared_ptr<OVMasterOrderDetailHeader> OVMasterOrderDetailHeader::init() {
  auto header = std::shared_ptr<OVMasterOrderDetailHeader>(new OVMasterOrderDetailHeader());
  header->p_setupViews();
  OVMarketsSocket::sharedInstance().addDelegate(header);
  return header;
}

void OVMasterOrderDetailHeader::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  setBackgroundColor(theme.backgroundColor);
  auto self = std::static_pointer_cast<OVMasterOrderDetailHeader>(shared_from_this());
  std::weak_ptr<OVMasterOrderDetailHeader> weak = self;

  avatar = std::make_shared<ui::ImageView>();
  avatar->setImage(ui::Image::named("icon_avatar_default"));
  avatar->setContentMode(ui::ContentMode::ScaleAspectFill);
  avatar->setCornerRadius(17.5);
  avatar->setClipsToBounds(true);
  avatar->setBackgroundColor(theme.darkBackgroundColor);
  avatar->setUserInteractionEnabled(true);
  avatar->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock(); me && me->infoBlock) me->infoBlock();
  }));
  addSubview(avatar);
  ui::makeConstraints(*avatar, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.top().equalTo(self).offset(10);
    m.size().equalTo(ui::Size{35, 35});
  });
  auto face = avatar;
  nickNameL = detailLabel(detailMedium(13), theme.titleColor);
  addSubview(nickNameL);
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(face, A::Right)).offset(8);
    m.top().equalTo(face);
    m.right().lessThanOrEqualTo(self).offset(-15);
    m.height().equalTo(17);
  });
  auto nick = nickNameL;
  recentProfitRateL = detailLabel(detailMedium(12), theme.subTitleColor);
  addSubview(recentProfitRateL);
  ui::makeConstraints(*recentProfitRateL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nick, A::Left));
    m.top().equalTo(ui::anchor(nick, A::Bottom)).offset(2);
    m.right().lessThanOrEqualTo(self).offset(-15);
    m.height().equalTo(16);
  });
  auto band = std::make_shared<ui::View>();
  band->setBackgroundColor(theme.darkBackgroundColor);
  addSubview(band);
  ui::makeConstraints(*band, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(self);
    m.top().equalTo(ui::anchor(face, A::Bottom)).offset(14);
    m.height().equalTo(5);
  });

  symbol = detailLabel(ui::Font::boldSystemFont(18), theme.titleColor);
  addSubview(symbol);
  ui::makeConstraints(*symbol, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.top().equalTo(ui::anchor(band, A::Bottom)).offset(13);
    m.height().equalTo(22);
  });
  auto code = symbol;
  marketB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Tab_Markets"), theme.titleColor,
                                               detailMedium(13), [weak](ui::Button&) {
                                                 if (auto me = weak.lock(); me && me->quotationBlock)
                                                   me->quotationBlock();
                                               });
  ov_addTrailingChevron(*marketB);
  addSubview(marketB);
  ui::makeConstraints(*marketB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(code, A::Right)).offset(15);
    m.centerY().equalTo(code);
  });
  amountL = detailLabel(ui::Font::boldSystemFont(16), theme.decreasePriceColor, ui::TextAlignment::Right);
  addSubview(amountL);
  ui::makeConstraints(*amountL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(self).offset(-15);
    m.centerY().equalTo(code);
    m.height().equalTo(20);
  });
  lotsL = detailLabel(detailMedium(12), theme.titleColor);
  addSubview(lotsL);
  ui::makeConstraints(*lotsL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.top().equalTo(ui::anchor(code, A::Bottom)).offset(6);
    m.height().equalTo(16);
  });
  auto lots = lotsL;
  followersL = detailLabel(detailMedium(12), theme.titleColor, ui::TextAlignment::Right);
  followersL->setNumberOfLines(0);
  addSubview(followersL);
  ui::makeConstraints(*followersL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(self).offset(-15);
    m.left().greaterThanOrEqualTo(ui::anchor(lots, A::Right)).offset(15);
    m.centerY().equalTo(lots);
  });
  p_setupFigureBox(lotsL);
}

void OVMasterOrderDetailHeader::p_setupFigureBox(const ui::ViewPtr& above) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVMasterOrderDetailHeader>(shared_from_this());
  auto box = std::make_shared<ui::View>();
  box->setBackgroundColor(ui::Color::hexOr("EBF3F8", theme.backgroundColor_new));
  box->setCornerRadius(6);
  box->setClipsToBounds(true);
  addSubview(box);
  ui::makeConstraints(*box, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.right().equalTo(self).offset(-15);
    m.top().equalTo(ui::anchor(above, A::Bottom)).offset(15);
    m.height().equalTo(208);
  });
  const double column = (OVBasePopup::shorterScreenSide() - 30) / 2 - 15;
  // Row r's title stands 22 below the box, then 20 below the values above: 57 points a row.
  std::shared_ptr<ui::Label> lastTitle;
  auto figure = [&](const char* key, int row, int col) {
    // The box is darker than the grounds the theme's greys are made for.
    auto title = detailLabel(detailMedium(13), ui::darkenedToContrast(theme.subTitleColor, box->backgroundColor(),
                                                                      ui::kTextContrast));
    lastTitle = title;
    title->setText(OVLocalizedString(key));
    auto value = detailLabel(ui::Font::boldSystemFont(16), theme.titleColor);
    value->setAdjustsFontSizeToFitWidth(true);
    box->addSubview(title);
    box->addSubview(value);
    const double left = 15 + col * (column + 15);
    ui::makeConstraints(*title, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(box).offset(left);
      m.top().equalTo(box).offset(22 + row * (17 + 8 + 20 + 20));
      m.width().equalTo(column);
      m.height().equalTo(17);
    });
    ui::makeConstraints(*value, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(box).offset(left);
      m.top().equalTo(ui::anchor(title, A::Bottom)).offset(8);
      m.width().equalTo(column);
      m.height().equalTo(20);
    });
    return value;
  };
  openPriceL = figure("Position_OpenPrice", 0, 0);
  currentPriceL = figure("Position_CurrentPrice", 0, 1);
  currentPriceTitleL = lastTitle;
  openTimeL = figure("Position_OpenTime", 1, 0);
  marginL = figure("Capital_Margin", 1, 1);
  slL = figure("Position_SL", 2, 0);
  tpL = figure("Position_TP", 2, 1);
}

void OVMasterOrderDetailHeader::setModel(const std::shared_ptr<OVMasterFollowListModel>& order) {
  model = order;
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ov_setImageWithURL(avatar, model->profilePhoto, ui::Image::named("icon_avatar_default"));
  nickNameL->setText(model->nickname);
  recentProfitRateL->setAttributedText(OVMasterOrderTexts::weeklyProfitLine(*model, recentProfitRateL->font(),
                                                                            theme.subTitleColor, theme.titleColor));
  symbol->setText(model->symbol);
  p_showAmount();
  const std::string side = OVMasterOrderTexts::sideText(*model);
  ui::TextAttributes plain;
  plain.font = lotsL->font();
  plain.foregroundColor = theme.titleColor;
  auto lots = toAttrMWith(side + " " + ov_lotsWithUnitText(model->volume()), plain);
  ui::TextAttributes sideColour = plain;
  sideColour.foregroundColor = OVApplicationThemeManager::textToneOn(OVMasterOrderTexts::sideColor(*model), backgroundColor());
  changeWithText(lots, side, sideColour);
  lotsL->setAttributedText(lots);
  std::string copiers = OVLocalizedString("Genius_Participate_Follows");
  if (const auto at = copiers.find("%@"); at != std::string::npos)
    copiers.replace(at, 2, ov_countText(model->followPeopleCount));
  followersL->setText(copiers);
  openPriceL->setText(OVMasterOrderTexts::priceText(*model, model->openPrice));
  // A closed order has no price of the moment: it says when it closed.
  currentPriceTitleL->setText(OVLocalizedString(model->alreadyCloseAll ? "Position_CloseTime" : "Position_CurrentPrice"));
  currentPriceL->setText(model->alreadyCloseAll ? OVMasterOrderTexts::openTimeText(model->lastCloseTime)
                                                : OVMasterOrderTexts::priceText(*model, model->currentPrice));
  openTimeL->setText(OVMasterOrderTexts::openTimeText(model->openTime));
  marginL->setText(ov_moneyText(model->openMargin));
  slL->setText(model->sl.empty() ? "--" : OVMasterOrderTexts::priceText(*model, model->sl));
  tpL->setText(model->tp.empty() ? "--" : OVMasterOrderTexts::priceText(*model, model->tp));
}

void OVMasterOrderDetailHeader::p_showAmount() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const std::string& shown = model->alreadyCloseAll ? model->totalCloseProfit : model->profit;
  amountL->setText(OVMarketsUtil::currencyString(shown));
  // Zero falls; the colour is that of the figure shown.
  amountL->setTextColor(std::strtod(shown.c_str(), nullptr) > 0 ? theme.increasePriceTextColor
                                                                : theme.decreasePriceTextColor);
}

void OVMasterOrderDetailHeader::p_handle() {
  // A closed order's figures are final.
  if (!model || model->alreadyCloseAll) return;
  currentPriceL->setText(OVMasterOrderTexts::priceText(*model, model->currentPrice));
  p_showAmount();
}

void OVMasterOrderDetailHeader::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (OVMasterOrderTexts::takeQuote(model.get(), quote, false)) p_handle();
}

void OVMasterOrderDetailHeader::socket_onReceivedLatestRate(const OVLatestRateModel& rate) {
  if (OVMasterOrderTexts::takeRate(model.get(), rate, false)) p_handle();
}
