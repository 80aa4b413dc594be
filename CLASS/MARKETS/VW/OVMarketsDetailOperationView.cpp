#include "MARKETS/VW/OVMarketsDetailOperationView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

using A = ui::LayoutAttribute;

std::shared_ptr<OVMarketsDetailOperationView> OVMarketsDetailOperationView::init() {
  auto view = std::make_shared<OVMarketsDetailOperationView>();
  view->p_setupViews();
  return view;
}

namespace {

// The narrow button's title: one line while it needs to shrink no further than a quarter; else
// two lines at its size when each word fits the width; else one line shrunk as far as it needs.
void fitPendingTitle(ui::Label& title, double width) {
  const double natural = title.sizeThatFits({0, 0}).width;
  if (natural <= width / 0.75) {
    title.setMinimumScaleFactor(0.75);
    return;
  }
  ui::TextStyle style;
  style.font = title.font();
  const std::string& text = title.text();
  bool wordsFit = true;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(' ', start), text.size());
    wordsFit = wordsFit && ui::TextLayout::measure(ui::AttributedString(text.substr(start, end - start)), style, -1).width <= width;
    start = end + 1;
  }
  if (!wordsFit) return;
  title.setAdjustsFontSizeToFitWidth(false);
  title.setNumberOfLines(2);
  title.setLineBreakMode(ui::LineBreakMode::WordWrap);
  title.setTextAlignment(ui::TextAlignment::Center);
}

}  // namespace

void OVMarketsDetailOperationView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = OVBasePopup::shorterScreenSide(), w = W - 30 - 20;
  setFrame({{0, 0}, {W, kHeight}});
  setBackgroundColor(ui::Color::whiteColor());
  // A closed market's grey, dark enough for the white side and price still shown on it.
  const ui::Color grey = OVApplicationThemeManager::fillUnderWhiteText(ui::Color::hexOr("C8C8C8", theme.disableColor));
  auto weak = foundation::weakSelf(this);
  auto make = [&](const char* key, const ui::Color& normal, double width, uint64_t action) {
    auto b = ov_buttonInitWithTitle(OVLocalizedString(key), ui::Color::whiteColor(), ui::Font::systemFont(15, ui::FontWeight::Medium),
                                    [weak, action](ui::Button&) {
                                      if (auto self = weak.lock()) self->quick(action);
                                    });
    b->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    b->setBackgroundImage(mx_imageWithPureColor(normal, {width, 40}), ui::ControlStateNormal);
    b->setBackgroundImage(mx_imageWithPureColor(grey, {width, 40}), ui::ControlStateSelected);
    setCorner(*b, 4);
    b->setClipsToBounds(true);
    return b;
  };
  pendingB = make("Deal_Price_Pending", ui::Color::hexOr("414B6E", theme.darkColor), 0.2 * w, kPending);
  fitPendingTitle(*pendingB->titleLabel(), 0.2 * w - 4);
  buyB = make("Deal_Buy", OVApplicationThemeManager::fillUnderWhiteText(theme.increasePriceColor), 0.4 * w, kBuy);
  sellB = make("Deal_Sell", OVApplicationThemeManager::fillUnderWhiteText(theme.decreasePriceColor), 0.4 * w, kSell);
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.darkBackgroundColor);
  spreadL = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", ui::Color::hexOr("4D5484", theme.subTitleColor), ui::Font::systemFont(12),
                                                ui::TextAlignment::Center);
  spreadL->setBackgroundColor(ui::Color::hexOr("EEF1FA", theme.backgroundColor_new));
  setCorner(*spreadL, 2);
  spreadL->setClipsToBounds(true);
  spreadL->setAdjustsFontSizeToFitWidth(true);
  for (const ui::ViewPtr& v : {ui::ViewPtr(pendingB), ui::ViewPtr(buyB), ui::ViewPtr(sellB), line, ui::ViewPtr(spreadL)}) addSubview(v);
  auto self = shared_from_this();
  ui::makeConstraints(*pendingB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.top().equalTo(self).offset(16);
    m.height().equalTo(40);
    m.width().equalTo(0.2 * w);
  });
  ui::makeConstraints(*sellB, [&](ui::ConstraintMaker& m) {
    m.centerY().height().equalTo(pendingB);
    m.left().equalTo(ui::anchor(pendingB, A::Right)).offset(10);
    m.width().equalTo(0.4 * w);
  });
  ui::makeConstraints(*buyB, [&](ui::ConstraintMaker& m) {
    m.centerY().width().height().equalTo(sellB);
    m.right().equalTo(self).offset(-15);
  });
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(self);
    m.height().equalTo(1);
  });
  // The spread badge sits over the gap between the two buttons, in the margin above them, so that
  // it covers neither button's price.
  ui::makeConstraints(*spreadL, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{23, 15});
    m.left().equalTo(ui::anchor(sellB, A::Right)).offset(-6.5);
    m.bottom().equalTo(ui::anchor(sellB, A::Top));
  });
}

void OVMarketsDetailOperationView::updateSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol) {
  model = symbol;
  if (!symbol) return;
  const std::string buy = OVLocalizedString("Deal_Buy") + " " + symbol->ask.text();
  const std::string sell = OVLocalizedString("Deal_Sell") + " " + symbol->bid.text();
  for (uint8_t state : {uint8_t(ui::ControlStateNormal), uint8_t(ui::ControlStateDisabled)}) {
    buyB->setTitle(buy, state);
    sellB->setTitle(sell, state);
  }
  const std::string spread = symbol->u_spread();
  spreadL->setText(spread);
  spreadL->setHidden(spread.empty());
  for (const auto& b : {pendingB, sellB, buyB}) b->setSelected(!symbol->tradeOpen);
}

void OVMarketsDetailOperationView::quick(uint64_t action) {
  auto pager = weakSuperVC();
  if (model && model->tradeOpen) {
    if (!pager) return;
    auto ticket = OVHomeQuickTranscationView::viewWithSymbol(model, action == kBuy ? 0 : 1, "0.01", std::nullopt, std::nullopt,
                                                              action == kPending, "new");
    ticket->setWeakSuperVC(pager);
    ticket->ov_showSheetPopupOn(pager);
    return;
  }
  auto info = pager && pager->chart ? pager->chart->symbolInfo() : nullptr;
  if (info) OVMarketsUtil::showNextOpenTimeAlert(double(info->nextOpenTime), pager);
}
