#include "MARKETS/VW/OVMarketsPriceCell.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVMarketsPriceCell);

std::shared_ptr<OVApplicationPriceView> OVApplicationPriceView::create() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = std::make_shared<OVApplicationPriceView>();
  view->nameLabel = std::make_shared<ui::Label>();
  view->nameLabel->setTextAlignment(ui::TextAlignment::Center);
  view->nameLabel->setFont(ui::Font::systemFont(10));
  view->nameLabel->setTextColor(theme.subTitleColor);
  view->priceLabel = std::make_shared<ui::Label>();
  view->priceLabel->setTextAlignment(ui::TextAlignment::Center);
  view->priceLabel->setFont(ui::Font::boldSystemFont(15));
  view->priceLabel->setTextColor(theme.subTitleColor);
  view->addSubview(view->nameLabel);
  view->addSubview(view->priceLabel);
  view->setCornerRadius(6);
  view->setBorderWidth(1);
  view->setBorderColor(theme.separatorColor);
  ui::makeConstraints(*view->priceLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(view);
    make.top().equalTo(view).offset(8);
  });
  ui::makeConstraints(*view->nameLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(view);
    make.top().equalTo(ui::anchor(view->priceLabel, ui::LayoutAttribute::Bottom)).offset(2);
  });
  auto weak = foundation::weakSelf(view.get());
  ov_addActionWithClosure(*view, [weak] {
    if (auto v = weak.lock()) v->p_onTap();
  });
  return view;
}

void OVApplicationPriceView::setSelected(bool on) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  selected = on;
  setBorderColor(on ? theme.mainColor : theme.separatorColor);
}

void OVApplicationPriceView::p_onTap() {
  if (!onSelectBlock) return;
  setSelected(true);
  onSelectBlock();
}

std::shared_ptr<OVMarketView> OVMarketView::create() {
  auto view = std::make_shared<OVMarketView>();
  view->p_build();
  return view;
}

void OVMarketView::p_build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  titleView = ui::PagingTitleBar::create();
  titleView->titles = {OVLocalizedString("Deal_Price_Market"), OVLocalizedString("Deal_Price_Pending")};
  titleView->titleColor = theme.subTitleColor;
  titleView->titleFont = ui::Font::systemFont(14, ui::FontWeight::Medium);
  titleView->titleSelectedColor = theme.titleColor;
  titleView->titleSelectedFont = ui::Font::boldSystemFont(14);
  titleView->indicator = ui::PagingTitleBar::Indicator{theme.titleColor, 20, 3};
  titleView->reloadData();
  titleView->didSelectItemAtIndex = [weak](int64_t index) {
    if (auto s = weak.lock()) s->p_onTabSelected(index);
  };
  bView = OVApplicationPriceView::create();
  bView->nameLabel->setText(OVLocalizedString("Deal_Sell"));
  aView = OVApplicationPriceView::create();
  aView->nameLabel->setText(OVLocalizedString("Deal_Buy"));
  for (const auto& [price, buy] : {std::pair{bView, false}, std::pair{aView, true}}) {
    price->priceLabel->setTextColor(theme.titleColor);
    price->onSelectBlock = [weak, buy = buy] {
      if (auto s = weak.lock()) s->p_onPriceSelected(buy);
    };
  }
  mLabel = std::make_shared<ui::Label>();
  mLabel->setTextAlignment(ui::TextAlignment::Center);
  mLabel->setFont(ui::Font::systemFont(10));
  mLabel->setTextColor(theme.subTitleColor);
  mLabel->setBackgroundColor(theme.backgroundColor);
  mLabel->setBorderWidth(1);
  mLabel->setBorderColor(theme.separatorColor);
  for (const auto& v : std::vector<ui::ViewPtr>{titleView, bView, aView, mLabel}) addSubview(v);

  ui::makeConstraints(*titleView, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(self);
    make.top().equalTo(self).offset(10);
    make.height().equalTo(25);
    make.width().equalTo(160);
  });
  ui::makeConstraints(*bView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(25);
    make.right().equalTo(ui::anchor(self, ui::LayoutAttribute::CenterX));
    make.top().equalTo(ui::anchor(titleView, ui::LayoutAttribute::Bottom)).offset(10);
    make.height().equalTo(50);
    make.bottom().equalTo(self).offset(-10);
  });
  ui::makeConstraints(*aView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(self, ui::LayoutAttribute::CenterX));
    make.right().equalTo(self).offset(-25);
    make.top().height().equalTo(bView);
  });
  ui::makeConstraints(*mLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(self);
    make.centerY().equalTo(bView);
    make.height().equalTo(25);
    make.width().greaterThanOrEqualTo(25);
  });
}

void OVMarketView::updateSymbolAskAndBid(const std::shared_ptr<OVMarketsSymbolModel>& symbol, int64_t side,
                                         const std::string& /*tickSize*/) {
  symbolModel = symbol;
  if (!symbol) return;
  bView->setPrice(symbol->bid.text());
  bView->priceLabel->setTextColor(OVMarketsUtil::textColorWithRise(symbol->bidRiseType));
  aView->setPrice(symbol->ask.text());
  aView->priceLabel->setTextColor(OVMarketsUtil::textColorWithRise(symbol->askRiseType));
  bView->setSelected(side == 1);
  aView->setSelected(side != 1);
  const std::string spread = symbol->u_spread();
  mLabel->setText(spread);
  mLabel->setHidden(spread.empty());
}

void OVMarketView::setIsPending(bool pending) {
  if (pending == isPending) return;
  isPending = pending;
  titleView->selectItemAtIndex(pending ? 1 : 0);
}

void OVMarketView::p_onTabSelected(int64_t index) {
  isPending = index == 1;
  p_report();
}

void OVMarketView::p_onPriceSelected(bool buy) {
  (buy ? bView : aView)->setSelected(false);
  p_report();
}

void OVMarketView::p_report() {
  if (onSideChangeBlock) onSideChangeBlock(isPending, aView->selected ? 0 : 1);
}

void OVMarketsPriceCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& content = contentView();
  marketView = OVMarketView::create();
  content->addSubview(marketView);
  ui::makeConstraints(*marketView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content);
    make.top().equalTo(content).offset(5);
    make.bottom().equalTo(content).offset(-5);
  });
}
