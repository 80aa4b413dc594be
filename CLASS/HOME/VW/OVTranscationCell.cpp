#include "HOME/VW/OVTranscationCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+Common+QuickTranscation.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVTranscationCell);

namespace {

// The caption's first occurrence in the text takes `color`.
void colourFirst(ui::AttributedString& text, const std::string& caption, const ui::Color& color) {
  const auto at = text.string().find(caption);
  if (caption.empty() || at == std::string::npos) return;
  ui::TextAttributes grey;
  grey.foregroundColor = color;
  text.addAttributes({at, caption.size()}, grey);
}

}  // namespace

void OVTranscationCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color grey = colorWithHexStringOrClear("666666");
  auto content = contentView();
  content->setBackgroundColor(ui::Color::whiteColor());

  bgContent = std::make_shared<ui::View>();
  bgContent->setBackgroundColor(ui::Color::whiteColor());
  bgContent->setCornerRadius(10);
  bgContent->setShadow({.color = theme.titleColor.withAlpha(0.1), .opacity = 1, .radius = 4, .offset = {0, 0}});
  content->addSubview(bgContent);

  avatar = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatar->setCornerRadius(12.5);
  avatar->setClipsToBounds(true);
  avatar->setBackgroundColor(colorWithHexStringOrClear("F8F8F8"));
  auto label = [](double size, const ui::Color& color, ui::FontWeight weight = ui::FontWeight::Regular) {
    auto l = std::make_shared<ui::Label>();
    l->setFont(ui::Font::systemFont(size, weight));
    l->setTextColor(color);
    return l;
  };
  phoneLabel = label(13, grey);
  profitAmountLabel = label(18, theme.increasePriceTextColor, ui::FontWeight::Bold);
  profitAmountLabel->setTextAlignment(ui::TextAlignment::Right);
  profitLabel = label(10, grey);
  profitLabel->setTextAlignment(ui::TextAlignment::Right);
  profitLabel->setText(OVLocalizedString("Position_Profit"));
  contentLabel = label(14, ui::Color::black());
  priceLabel = label(10, ui::Color::black());
  timeLabel = label(10, grey);
  lineView = std::make_shared<ui::View>();
  lineView->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  followButton = std::make_shared<ui::Button>();
  followButton->setBackgroundColor(theme.mainColor);
  followButton->setTitle(OVLocalizedString("Transcation_Message_Follow"));
  followButton->setTitleColor(theme.themeTextColor);
  followButton->titleLabel()->setFont(ui::Font::systemFont(12));
  followButton->setContentEdgeInsets({0, 10, 0, 10});
  followButton->setCornerRadius(11.5);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{avatar, phoneLabel, profitAmountLabel, profitLabel, contentLabel,
                                                       priceLabel, lineView, followButton, timeLabel})
    bgContent->addSubview(v);

  const double x = theme.xPadding;
  auto card = bgContent;
  auto face = avatar;
  auto amount = profitAmountLabel;
  auto trade = contentLabel;
  auto price = priceLabel;
  auto button = followButton;
  ui::makeConstraints(*bgContent, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(x);
    m.right().equalTo(content).offset(-x);
    m.top().equalTo(content).offset(8);
    m.bottom().equalTo(content).offset(-8);
  });
  ui::makeConstraints(*avatar, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{25, 25});
    m.top().equalTo(card).offset(10.5);
    m.left().equalTo(card).offset(15);
  });
  ui::makeConstraints(*phoneLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(face, ui::LayoutAttribute::Right)).offset(11);
    m.centerY().equalTo(face);
  });
  ui::makeConstraints(*profitAmountLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(card).offset(-15.5);
    m.top().equalTo(card).offset(33);
    m.height().equalTo(30);
  });
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(amount);
    m.height().equalTo(20);
    m.top().equalTo(ui::anchor(amount, ui::LayoutAttribute::Bottom)).offset(-2);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(20);
    m.left().equalTo(face);
    m.top().equalTo(ui::anchor(face, ui::LayoutAttribute::Bottom)).offset(5);
  });
  ui::makeConstraints(*priceLabel, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(20);
    m.left().equalTo(trade);
    m.top().equalTo(ui::anchor(trade, ui::LayoutAttribute::Bottom));
  });
  ui::makeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(1 / ui::Screen::mainScreen().scale());
    m.left().equalTo(card).offset(x);
    m.right().equalTo(card).offset(-x);
    m.top().equalTo(ui::anchor(price, ui::LayoutAttribute::Bottom)).offset(5);
  });
  ui::makeConstraints(*followButton, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(23);
    m.right().equalTo(card).offset(-x);
    m.bottom().equalTo(card).offset(-7);
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(card).offset(x);
    m.centerY().equalTo(button);
  });

  auto weak = foundation::weakSelf(this);
  addLongPressToShowQuickTranscationWithBlock(*content, [weak]() -> std::optional<OVSymbolDirectionModel> {
    auto self = weak.lock();
    if (!self || !self->model_) return std::nullopt;
    return OVSymbolDirectionModel::modelWithSymbol(self->model_->symbol,
                                                   OVMarketsUtil::sideWithDirection(self->model_->openDirection));
  });
  ov_addEvent(*followButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onFollow();
  });
}

void OVTranscationCell::p_onFollow() {
  if (followBlock_) followBlock_();
}

void OVTranscationCell::setModel(std::shared_ptr<const OVHomeProfitPost> model) {
  model_ = std::move(model);
  if (!model_) return;
  const auto& p = *model_;
  ov_setImageWithURL(avatar, p.profilePhoto, ui::Image::named("icon_avatar_default"));
  phoneLabel->setText(p.nickname);
  contentLabel->setText(OVLocalizedString(p.u_isBuy() ? "Deal_Buy" : "Deal_Sell") + " " + p.symbol + " " +
                        ov_lotsWithUnitText(p.volume));
  const std::string open = OVLocalizedString("Position_OpenPrice");
  const std::string close = OVLocalizedString("Position_ClosePrice");
  ui::AttributedString prices(open + ": " + p.openPrice + "  " + close + ": " + p.closePrice);
  const ui::Color grey = colorWithHexStringOrClear("666666");
  colourFirst(prices, open, grey);
  colourFirst(prices, close, grey);
  priceLabel->setAttributedText(prices);
  profitAmountLabel->setText(addSymbol(OVMarketsUtil::currencyString(p.profit)));
  timeLabel->setText(timeString(p.closeTime));
}
