#include "LIVE/VW/OVLiveStreamingQuotationCollectionViewCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "UIKit/ColorContrast.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>

namespace {
double quoteCardShortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}
}  // namespace

ui::Size OVLiveStreamingQuotationCollectionViewCell::itemSize() { return {quoteCardShortSide() - 30, 125}; }

double OVLiveStreamingQuotationCollectionViewCell::buttonWidth() { return quoteCardShortSide() * 75 / 375; }

void OVLiveStreamingQuotationCollectionViewCell::qrn_onInitViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(15);
  container->setClipsToBounds(true);
  content->addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(content);
    make.bottom().equalTo(content).offset(-10);
  });
  auto card = container;

  symbolL = std::make_shared<ui::Label>();
  symbolL->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  symbolL->setTextColor(theme.titleColor);
  card->addSubview(symbolL);
  ui::makeConstraints(*symbolL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(15);
    make.top().equalTo(card).offset(18);
  });

  auto priceView = [&](const ui::Color& color, const char* caption) {
    auto v = OVTitleValueView::initWithDirection(1, "", ui::Font::systemFont(14, ui::FontWeight::Medium), color,
                                                 ui::TextAlignment::Center, OVLocalizedString(caption),
                                                 ui::Font::systemFont(12), theme.subTitleColor, ui::TextAlignment::Center);
    v->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    card->addSubview(v);
    return v;
  };
  askView = priceView(theme.increasePriceTextColor, "Market_Ask");
  ui::makeConstraints(*askView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{54, 32});
    make.right().equalTo(card).offset(-15);
    make.top().equalTo(card).offset(12);
  });
  auto ask = askView;
  bidView = priceView(theme.decreasePriceTextColor, "Market_Bid");
  ui::makeConstraints(*bidView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{54, 32});
    make.top().equalTo(ask);
    make.right().equalTo(ui::anchor(ask, ui::LayoutAttribute::Left)).offset(-60);
  });
  spreadL = OVEdgeLabel::ov_createEdgeLabelWith(ui::EdgeInsets{0, 2, 0, 2}, "", ui::Color::hexOr("8E9DBC", theme.subTitleColor),
                                                ui::Font::systemFont(11), ui::TextAlignment::Center);
  spreadL->setBackgroundColor(ui::Color::hexOr("EEF1FA", theme.backgroundColor));
  spreadL->setAdjustsFontSizeToFitWidth(true);
  card->addSubview(spreadL);
  ui::makeConstraints(*spreadL, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{25, 15});
    make.right().equalTo(ui::anchor(ask, ui::LayoutAttribute::Left)).offset(-17.5);
    make.centerY().equalTo(ask);
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(theme.separatorColor);
  card->addSubview(separator);
  ui::makeConstraints(*separator, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(15);
    make.right().equalTo(card).offset(-15);
    make.top().equalTo(card).offset(58);
    make.height().equalTo(theme.separatorHeight);
  });

  auto weak = foundation::weakSelf(this);
  auto button = [&](const char* title, const ui::Color& color, int64_t action) {
    auto b = ov_buttonInitWithTitle(OVLocalizedString(title), ui::Color::whiteColor(), ui::Font::boldSystemFont(15),
                                    [weak, action](ui::Button&) {
                                      auto self = weak.lock();
                                      if (self && self->actionBlock) self->actionBlock(action);
                                    });
    // The fill darkened as far as its white title needs (bold 15 is large text).
    b->setBackgroundImage(mx_imageWithPureColor(ui::darkenedToContrast(color, ui::Color::whiteColor(), 3.0)),
                          ui::ControlStateNormal);
    b->setCornerRadius(3);
    b->setClipsToBounds(true);
    card->addSubview(b);
    return b;
  };
  const double width = buttonWidth();
  buyB = button("Deal_Buy", theme.increasePriceColor, 1);
  ui::makeConstraints(*buyB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{width, 28});
    make.right().equalTo(card).offset(-15);
    make.top().equalTo(ui::anchor(separator, ui::LayoutAttribute::Bottom)).offset(12);
  });
  auto buy = buyB;
  sellB = button("Deal_Sell", theme.decreasePriceColor, 2);
  ui::makeConstraints(*sellB, [&](ui::ConstraintMaker& make) {
    make.size().top().equalTo(buy);
    make.right().equalTo(ui::anchor(buy, ui::LayoutAttribute::Left)).offset(-15);
  });
  auto sell = sellB;
  pendingB = button("Trade_Pending", ui::Color::hexOr("414B6E", theme.blackColor), 0);
  ui::makeConstraints(*pendingB, [&](ui::ConstraintMaker& make) {
    make.size().top().equalTo(sell);
    make.right().equalTo(ui::anchor(sell, ui::LayoutAttribute::Left)).offset(-15);
  });
  OVMarketsSocket::sharedInstance().addDelegate(std::dynamic_pointer_cast<OVMarketsWebSocketDelegate>(shared_from_this()));
}

void OVLiveStreamingQuotationCollectionViewCell::setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> symbol) {
  symbolModel_ = std::move(symbol);
  if (!symbolModel_) return;
  symbolL->setText(symbolModel_->symbolCode);
  p_redrawPrices();
  getMTLatestPriceOnCompletionBlock(nullptr);
}

void OVLiveStreamingQuotationCollectionViewCell::getMTLatestPriceOnCompletionBlock(std::function<void()> done) {
  if (!symbolModel_) {
    if (done) done();
    return;
  }
  auto weak = foundation::weakSelf(this);
  const std::string code = symbolModel_->symbolCode;
  OVMarketsNetwork::getSymbolsPriceWithSymbolsString(
      std::vector<std::string>{code}, OVModelClass::of<OVMarketsSymbolModel>(), [weak, code, done](const OVResponse& response) {
        auto self = weak.lock();
        if (self && response.responseCode == 200) {
          for (const auto& m : response.models<OVMarketsSymbolModel>()) {
            // A reused cell may show another symbol by now.
            if (m->symbolCode != code || !self->symbolModel_ || self->symbolModel_->symbolCode != code) continue;
            self->symbolModel_->syncAsk(m->ask.text(), m->bid.text(), m->tradeOpen);
            self->p_redrawPrices();
            break;
          }
        } else if (self) {
          ov_showHUDMessage(response.responseMessage);
        }
        if (done) done();
      });
}

void OVLiveStreamingQuotationCollectionViewCell::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (!symbolModel_ || quote.s != symbolModel_->symbolCode) return;
  symbolModel_->syncAsk(quote);
  p_redrawPrices();
}

void OVLiveStreamingQuotationCollectionViewCell::p_redrawPrices() {
  // Only the figures change: no relayout for a tick.
  bidView->titleLabel()->setText(symbolModel_->bid.text());
  askView->titleLabel()->setText(symbolModel_->ask.text());
  const std::string spread = symbolModel_->u_spread();
  spreadL->setText(spread);
  spreadL->setHidden(spread.empty());
}
