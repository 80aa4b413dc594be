#include "MARKETS/VW/OVMarketsDetailPositionView.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Price.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VW/OVPositionRowClose.h"
#include "MARKETS/VW/OVPositionsFoldName.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VC/OVTradePendingDetailController.h"
#include "TRADE/VC/OVTradePositionDetailController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>
#include <cstdlib>

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMarketsDetailPositionListCell);
OV_REGISTER_TABLE_CELL(OVMarketsDetailPendingListCell);

namespace {

// Title, side badge and close icon, the same in both rows.
template <class Cell>
void buildCommonParts(Cell& cell) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  cell.titleLabel = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Semibold), theme.titleColor_new, ui::TextAlignment::Left);
  cell.sideLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 6, 0, 6}, "", theme.increasePriceColor,
                                                       ui::Font::systemFont(11, ui::FontWeight::Medium), ui::TextAlignment::Center);
  cell.sideLabel->setBorderWidth(theme.separatorHeight);
  setCorner(*cell.sideLabel, 2);
  cell.closeButton = std::make_shared<ui::Button>();
  cell.closeButton->setImage(ui::Image::named("icon_quotation_close"));
  cell.closeButton->setAccessibilityLabel(OVLocalizedString("Position_Close"));
  auto weak = foundation::weakSelf(&cell);
  ov_addEvent(*cell.closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock(); self && self->closeBlock) self->closeBlock();
  });
}

template <class Cell>
void placeCommonParts(Cell& cell, const ui::ViewPtr& content) {
  ui::makeConstraints(*cell.titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.top().equalTo(content).offset(10);
    m.height().equalTo(19);
  });
  ui::makeConstraints(*cell.sideLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(cell.titleLabel, A::Right)).offset(10);
    m.centerY().equalTo(cell.titleLabel);
    m.height().equalTo(15);
  });
  ui::makeConstraints(*cell.closeButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.right().equalTo(content).offset(-15);
    m.centerY().equalTo(content);
  });
}

template <class Order>
void fillCommonParts(ui::Label& title, OVEdgeLabel& side, const Order& order) {
  title.setText(order.symbol + " " + ov_lotsWithUnitText(order.volume));
  const ui::Color colour = OVMarketsUtil::colorWithDirection(order.direction);
  side.setText(OVMarketsUtil::sideStringWithDirection(order.direction));
  side.setTextColor(OVApplicationThemeManager::textToneOn(colour, colour.withAlpha(0.1)));
  side.setBorderColor(colour);
  side.setBackgroundColor(colour.withAlpha(0.1));
}

std::shared_ptr<OVTitleValueNewView> priceOverCaption(const char* captionKey) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = OVTitleValueView::initWithDirection<OVTitleValueNewView>(
      1, "--", OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.titleColor_new, ui::TextAlignment::Left,
      OVLocalizedString(captionKey), ui::Font::systemFont(13), theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  view->setSpacing(2);
  return view;
}

int64_t signClass(const std::string& amount) {
  const double v = std::strtod(amount.c_str(), nullptr);
  return v > 0 ? 1 : v < 0 ? 2 : 0;
}

}  // namespace

// Position row ---

void OVMarketsDetailPositionListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  buildCommonParts(*this);
  profitLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Bold", 15), theme.increasePriceTextColor, ui::TextAlignment::Right);
  priceLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Regular", 14), theme.titleColor_new, ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleLabel), ui::ViewPtr(sideLabel), ui::ViewPtr(profitLabel), ui::ViewPtr(priceLabel),
                               ui::ViewPtr(closeButton)})
    content->addSubview(v);
  placeCommonParts(*this, content);
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(closeButton, A::Left)).offset(-15);
    m.centerY().equalTo(closeButton);
  });
  ui::makeConstraints(*priceLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(8);
  });
}

void OVMarketsDetailPositionListCell::setModel(const std::shared_ptr<OVTradePositionModel>& position) {
  model = position;
  if (!position) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  fillCommonParts(*titleLabel, *sideLabel, *position);
  // As on the Trade tab: the symbol's decimals, and the colour says what the move did to the position.
  const ui::Color move = position->u_moveForPosition() == 1    ? theme.increasePriceTextColor
                         : position->u_moveForPosition() == -1 ? theme.decreasePriceTextColor
                                                               : theme.subTitleColor;
  const int64_t digits = position->priceScale > 0 ? position->priceScale : -1;
  ui::AttributedString price(ov_priceText(position->openPrice, digits) + " ");
  ui::TextAttachment arrow;
  arrow.image = ui::Image::named("icon_trade_arrow_right");
  arrow.bounds = {{0, -2}, {15, 15}};
  price.append(ui::AttributedString::withAttachment(arrow));
  ui::TextAttributes current;
  current.foregroundColor = move;
  price.append(" " + ov_priceText(position->currentPrice, digits), current);
  priceLabel->setAttributedText(price);
  profitLabel->setText(OVMarketsUtil::currencyString(position->profit.text()));
  profitLabel->setTextColor(std::strtod(position->profit.text().c_str(), nullptr) < 0 ? theme.decreasePriceTextColor
                                                                                       : theme.increasePriceTextColor);
}

// Pending row ---

void OVMarketsDetailPendingListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto content = contentView();
  buildCommonParts(*this);
  pendingPriceView = priceOverCaption("Pending_PendingPrice");
  currentPriceView = priceOverCaption("Position_CurrentPrice");
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleLabel), ui::ViewPtr(sideLabel), ui::ViewPtr(closeButton), ui::ViewPtr(pendingPriceView),
                               ui::ViewPtr(currentPriceView)})
    content->addSubview(v);
  placeCommonParts(*this, content);
  ui::makeConstraints(*pendingPriceView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(8);
    m.left().equalTo(content).offset(15);
  });
  ui::makeConstraints(*currentPriceView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(pendingPriceView);
    m.left().equalTo(ui::anchor(pendingPriceView, A::Right)).offset(15);
    m.right().equalTo(ui::anchor(closeButton, A::Left)).offset(-15);
    m.width().equalTo(pendingPriceView);
  });
}

void OVMarketsDetailPendingListCell::setModel(const std::shared_ptr<OVTradePendingModel>& pending) {
  model = pending;
  if (!pending) return;
  fillCommonParts(*titleLabel, *sideLabel, *pending);
  pendingPriceView->titleLabel()->setText(pending->pendingPrice);
  currentPriceView->titleLabel()->setText(pending->currentPrice);
  currentPriceView->titleLabel()->setTextColor(OVMarketsUtil::textColorWithRise(pending->u_RiseType));
}

// Block ---

std::shared_ptr<OVMarketsDetailPositionView> OVMarketsDetailPositionView::initWithModel(
    const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model) {
  auto view = std::make_shared<OVMarketsDetailPositionView>();
  view->model = model;
  view->p_setupViews();
  OVMarketsSocket::sharedInstance().addDelegate(view);
  return view;
}

void OVMarketsDetailPositionView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = OVBasePopup::shorterScreenSide();
  setFrame({{0, 0}, {W, kHeight}});
  setBackgroundColor(theme.backgroundColor);
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);

  topView = std::make_shared<ui::View>(ui::Rect{{0, 0}, {W, kHeaderHeight}});
  topView->setBackgroundColor(theme.backgroundColor_new);
  ov_addActionWithClosure(*topView, [weak] {
    if (auto me = weak.lock()) me->p_toggle();
  });
  topLabel = labelWithText("", ui::Font::systemFont(14, ui::FontWeight::Semibold), theme.titleColor_new, ui::TextAlignment::Left);
  topPriceLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Bold", 14), theme.titleColor_new, ui::TextAlignment::Right);
  topButton = std::make_shared<ui::Button>();
  topButton->setImage(ui::Image::named("icon_quotation_up"), ui::ControlStateNormal);
  topButton->setImage(ui::Image::named("icon_quotation_down"), ui::ControlStateSelected);
  ov_namePositionsFold(*topView, *topButton);
  ov_addEvent(*topButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto me = weak.lock()) me->p_toggle();
  });
  for (const ui::ViewPtr& v : {ui::ViewPtr(topLabel), ui::ViewPtr(topPriceLabel), ui::ViewPtr(topButton)}) topView->addSubview(v);
  addSubview(topView);

  segment = std::make_shared<ui::SegmentedControl>(
      std::vector<std::string>{OVLocalizedString("Trade_Position") + "(0)", OVLocalizedString("Trade_Pending") + "(0)"});
  segment->setSelectedSegmentIndex(0);
  segment->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->p_segmentChanged();
  }, ui::ControlEventValueChanged);
  addSubview(segment);

  table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  table->setBackgroundColor(theme.backgroundColor);
  table->setSeparatorColor(theme.separatorColor);
  ov_registeAllWith(*table, {OVMarketsDetailPositionListCell::cellID(), OVMarketsDetailPendingListCell::cellID()});
  auto me = std::static_pointer_cast<OVMarketsDetailPositionView>(self);
  table->setDataSource(me);
  table->setDelegate(me);
  addSubview(table);

  ui::makeConstraints(*topView, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(self);
    m.height().equalTo(kHeaderHeight);
  });
  ui::makeConstraints(*topLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(topView).offset(15);
    m.centerY().equalTo(topView);
  });
  ui::makeConstraints(*topButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.right().equalTo(topView).offset(-15);
    m.centerY().equalTo(topView);
  });
  ui::makeConstraints(*topPriceLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(topButton, A::Left)).offset(-12);
    m.centerY().equalTo(topView);
  });
  ui::makeConstraints(*segment, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(28);
    m.left().equalTo(self).offset(15);
    m.right().equalTo(self).offset(-15);
    m.top().equalTo(ui::anchor(topView, A::Bottom)).offset(12);
  });
  ui::makeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(self);
    m.top().equalTo(ui::anchor(segment, A::Bottom)).offset(6);
  });
  updateModel(model);
}

bool OVMarketsDetailPositionView::showsPending() const { return segment->selectedSegmentIndex() == 1; }

void OVMarketsDetailPositionView::updateModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& m) {
  model = m;
  if (!m || (m->u_tradingHoldPositionList.empty() && m->u_tradingPendingList.empty())) return;
  const auto& P = m->u_tradingHoldPositionList;
  const auto& Q = m->u_tradingPendingList;
  symbolCode = !P.empty() && P[0] && !P[0]->symbol.empty()   ? P[0]->symbol
               : !Q.empty() && Q[0] && !Q[0]->symbol.empty() ? Q[0]->symbol
                                                             : std::string();
  topLabel->setText(symbolCode + " (" + std::to_string(P.size() + Q.size()) + ")");
  const std::string profit = m->u_profit();
  topPriceLabel->setText(OVMarketsUtil::currencyString(profit));
  topPriceLabel->setTextColor(OVMarketsUtil::currencyColor(profit, OVMarketsUtil::priceTextColors()));
  setType(signClass(profit));
  segment->setTitle(OVLocalizedString("Trade_Position") + " (" + std::to_string(P.size()) + ")", 0);
  segment->setTitle(OVLocalizedString("Trade_Pending") + " (" + std::to_string(Q.size()) + ")", 1);
  table->reloadData();
}

void OVMarketsDetailPositionView::setType(int64_t t) {
  if (t == type) return;
  type = t;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color sign = t == 1 ? theme.increasePriceColor : t == 2 ? theme.decreasePriceColor : theme.backgroundColor_new;
  if (gradientLayer) topView->removeSublayer(*gradientLayer);
  gradientLayer.reset();
  // The light tint of whichever of the scheme's colours marks this sign.
  ui::Color left = theme.backgroundColor_new;
  if (sign == ui::Color::hexOr("00B15F", sign)) left = ui::Color::hexOr("ECF8F2", left);
  else if (sign == ui::Color::hexOr("F9453F", sign)) left = ui::Color::hexOr("FFF0EF", left);
  else if (sign == ui::Color::hexOr("4479FC", sign)) left = ui::Color::hexOr("E3EBFF", left);
  gradientLayer = ov_makeLayerGrandientWithFrame(*topView, topView->bounds(), 0, left, theme.backgroundColor);
}

void OVMarketsDetailPositionView::p_toggle() {
  topButton->setSelected(!topButton->isSelected());
  ov_namePositionsFold(*topView, *topButton);
  if (block) block(topButton->isSelected());
}

void OVMarketsDetailPositionView::p_segmentChanged() { table->reloadData(); }

void OVMarketsDetailPositionView::p_close(const std::shared_ptr<OVTradePositionModel>& position) {
  std::weak_ptr<ui::ViewController> top = OVCommon::currentViewController();
  ov_closePositionFromRow(position, top.lock(), [top] {
    if (auto pager = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(top.lock())) pager->reload();
  });
}

void OVMarketsDetailPositionView::p_closePending(const std::shared_ptr<OVTradePendingModel>& pending) {
  if (!pending) return;
  auto top = OVCommon::currentViewController();
  if (!top) return;
  std::weak_ptr<ui::ViewController> weakTop = top;
  ov_showHUDLoading(top->view());
  OVTradeNetwork::cancelPendingOrderWithOrderId(boost::json::value(std::to_string(pending->orderId)), std::nullopt,
                                                [weakTop](const OVResponse& r) {
                                                  auto c = weakTop.lock();
                                                  if (!c) return;
                                                  ov_dismissHUDLoading(c->view());
                                                  if (r.responseCode == 200) {
                                                    if (auto pager = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(c))
                                                      pager->reload();
                                                    return;
                                                  }
                                                  ov_showHUDMessage(c->view(), r.responseMessage);
                                                });
}

void OVMarketsDetailPositionView::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (symbolCode.empty() || quote.s != symbolCode || !model) return;
  for (const auto& p : model->u_tradingHoldPositionList)
    if (p) p->syncAsk(quote.a, quote.b);
  for (const auto& o : model->u_tradingPendingList)
    if (o) o->syncAsk(quote.a, quote.b);
  updateModel(model);
}

void OVMarketsDetailPositionView::socket_onReceivedLatestRate(const OVLatestRateModel& rate) {
  if (symbolCode.empty() || rate.c != symbolCode || !model) return;
  for (const auto& p : model->u_tradingHoldPositionList)
    if (p) p->syncProfitRateWithAskRate(rate.a, rate.b);
  for (const auto& o : model->u_tradingPendingList)
    if (o) o->syncProfitRateWithAskRate(rate.a, rate.b);
  updateModel(model);
}

int64_t OVMarketsDetailPositionView::numberOfRowsInSection(ui::TableView&, int64_t) {
  if (!model) return 0;
  return int64_t(showsPending() ? model->u_tradingPendingList.size() : model->u_tradingHoldPositionList.size());
}

ui::TableViewCellPtr OVMarketsDetailPositionView::cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& path) {
  auto weak = foundation::weakSelf(this);
  const size_t row = size_t(path.row);
  if (!showsPending()) {
    auto cell = std::static_pointer_cast<OVMarketsDetailPositionListCell>(
        t.dequeueReusableCellWithIdentifier(OVMarketsDetailPositionListCell::cellID(), path));
    auto position = model && row < model->u_tradingHoldPositionList.size() ? model->u_tradingHoldPositionList[row] : nullptr;
    cell->setModel(position);
    cell->closeBlock = [weak, position] {
      if (auto me = weak.lock()) me->p_close(position);
    };
    return cell;
  }
  auto cell = std::static_pointer_cast<OVMarketsDetailPendingListCell>(
      t.dequeueReusableCellWithIdentifier(OVMarketsDetailPendingListCell::cellID(), path));
  auto pending = model && row < model->u_tradingPendingList.size() ? model->u_tradingPendingList[row] : nullptr;
  cell->setModel(pending);
  cell->closeBlock = [weak, pending] {
    if (auto me = weak.lock()) me->p_closePending(pending);
  };
  return cell;
}

std::optional<double> OVMarketsDetailPositionView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return showsPending() ? OVMarketsDetailPendingListCell::rowHeight() : OVMarketsDetailPositionListCell::rowHeight();
}

void OVMarketsDetailPositionView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (!model) return;
  auto* nav = OVCommon::currentNavigationViewController();
  const size_t row = size_t(path.row);
  if (!showsPending()) {
    if (row >= model->u_tradingHoldPositionList.size() || !nav) return;
    auto detail = OVTradePositionDetailController::initWithPositionModel(model->u_tradingHoldPositionList[row]);
    detail->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(detail, true);
    return;
  }
  if (row >= model->u_tradingPendingList.size() || !nav) return;
  auto pending = model->u_tradingPendingList[row];
  auto detail = OVTradePendingDetailController::initWithPendingModel(pending);
  auto weak = foundation::weakSelf(this);
  detail->onClosePendingBlock = [weak, pending] {
    auto me = weak.lock();
    if (!me || !me->model) return;
    auto& list = me->model->u_tradingPendingList;
    list.erase(std::remove(list.begin(), list.end(), pending), list.end());
    me->table->reloadData();
  };
  detail->onEditPendingBlock = [weak] {
    if (auto me = weak.lock()) me->table->reloadData();
  };
  detail->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(detail, true);
}
