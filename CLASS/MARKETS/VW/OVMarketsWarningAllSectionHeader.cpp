#include "MARKETS/VW/OVMarketsWarningAllSectionHeader.h"

#include "CATEGORY/NSString+Price.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

void OVMarketsWarningAllSectionHeader::p_setupViews() {
  OVApplicationBaseTableViewHeaderFooterView::p_setupViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  content->setBackgroundColor(ui::Color::whiteColor());
  symbolL = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor, ui::Color::clear(),
                          ui::TextAlignment::Left);
  content->addSubview(symbolL);
  ui::makeConstraints(*symbolL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.centerY().equalTo(content);
  });
  priceL = labelWithText("", ui::Font::systemFont(13), theme.subTitleColor, ui::Color::clear(), ui::TextAlignment::Right);
  content->addSubview(priceL);
  ui::makeConstraints(*priceL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-15);
    m.centerY().equalTo(content);
  });
  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tap();
  }));
  OVMarketsSocket::sharedInstance().addDelegate(std::shared_ptr<OVMarketsWebSocketDelegate>(
      shared_from_this(), static_cast<OVMarketsWebSocketDelegate*>(this)));
}

void OVMarketsWarningAllSectionHeader::setModel(std::shared_ptr<OVMarketsSymbolModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  symbolL->setText(model_->symbolCode);
  p_drawPrice();
}

void OVMarketsWarningAllSectionHeader::p_drawPrice() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text;
  const ui::Font font = priceL->font();
  text.append(OVLocalizedString("Market_Bid") + ": ", {.font = font, .foregroundColor = theme.subTitleColor});
  const auto shown = [](const OVQuotePriceText& price) { return ov_receivedPriceText(price.text()); };
  text.append((model_->bid.empty() ? std::string("0") : shown(model_->bid)) + " ",
              {.font = font, .foregroundColor = OVMarketsUtil::textColorWithRise(model_->bidRiseType)});
  text.append(OVLocalizedString("Market_Ask") + ": ", {.font = font, .foregroundColor = theme.subTitleColor});
  text.append(shown(model_->ask), {.font = font, .foregroundColor = OVMarketsUtil::textColorWithRise(model_->askRiseType)});
  priceL->setAttributedText(text);
}

void OVMarketsWarningAllSectionHeader::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (!model_ || quote.s != model_->symbolCode) return;
  model_->syncAsk(quote);
  p_drawPrice();
}

void OVMarketsWarningAllSectionHeader::tap() {
  if (tapBlock) tapBlock();
}

void OVMarketsWarningAllEditSectionHeader::p_setupViews() {
  OVMarketsWarningAllSectionHeader::p_setupViews();
  auto content = contentView();
  selectedMark = std::make_shared<ui::ImageView>(ui::Image::named("icon_warning_normal"));
  selectedMark->setHighlightedImage(ui::Image::named("icon_warning_selected"));
  content->addSubview(selectedMark);
  ui::makeConstraints(*selectedMark, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.centerY().equalTo(content);
    m.size().equalTo(ui::Size{12, 12});
  });
  ui::remakeConstraints(*symbolL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(36);
    m.centerY().equalTo(content);
  });
}

void OVMarketsWarningAllEditSectionHeader::setSelectFlag(bool flag) {
  selectFlag_ = flag;
  selectedMark->setHighlighted(flag);
}

void OVMarketsWarningAllEditSectionHeader::tap() {
  setSelectFlag(!selectFlag_);
  if (block) block(selectFlag_);
}
