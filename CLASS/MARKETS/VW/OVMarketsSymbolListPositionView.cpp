#include "MARKETS/VW/OVMarketsSymbolListPositionCells.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VC/OVMarketsController.h"
#include "MARKETS/VC/OVMarketsQuoteListController.h"
#include "MARKETS/VC/OVMarketsWatchListController.h"
#include "MARKETS/VW/OVPositionRowClose.h"
#include "MARKETS/VW/OVPositionsFoldName.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VC/OVTradePositionDetailController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMarketsSymbolListPositionViewCell);
OV_REGISTER_TABLE_CELL(OVMarketsSymbolListPositionCell);
OV_REGISTER_TABLE_CELL(OVMarketsSymbolListStyleChangePositionCell);
OV_REGISTER_TABLE_CELL(OVMarketsSymbolListStyleLinePositionCell);

namespace {

const ui::Color& lineBackground() {
  static const ui::Color c = ui::Color::hexOr("FAFCFF", ui::Color::whiteColor());
  return c;
}

// The Markets root on top, and the page it shows now.
ui::ViewControllerPtr visibleMarketsPage() {
  auto* root = dynamic_cast<OVMarketsController*>(OVCommon::currentViewController().get());
  if (!root || root->selectIndex < 0 || size_t(root->selectIndex) >= root->chidleArray.size()) return nullptr;
  return root->chidleArray[size_t(root->selectIndex)];
}

}  // namespace

// Lines ---

void OVMarketsSymbolListPositionViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  content->setBackgroundColor(lineBackground());
  sideLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 6, 0, 6}, "", theme.increasePriceColor,
                                                  ui::Font::systemFont(11, ui::FontWeight::Medium), ui::TextAlignment::Center);
  sideLabel->setBorderWidth(theme.separatorHeight);
  setCorner(*sideLabel, 2);
  titleLabel = labelWithText("", ui::Font::systemFont(12, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_quotation_close"));
  closeButton->setAccessibilityLabel(OVLocalizedString("Position_Close"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_close(self->model);
  });
  profitLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Medium", 12), theme.increasePriceColor,
                              ui::TextAlignment::Right);
  for (const ui::ViewPtr& v : {ui::ViewPtr(sideLabel), ui::ViewPtr(titleLabel), ui::ViewPtr(closeButton), ui::ViewPtr(profitLabel)})
    content->addSubview(v);
  // As wide as the wider side word, so that every row's symbol starts at one edge.
  double sideWidth = 0;
  for (const char* direction : {"BUY", "SELL"}) {
    sideLabel->setText(OVMarketsUtil::sideStringWithDirection(std::string_view(direction)));
    sideWidth = std::max(sideWidth, sideLabel->sizeThatFits({1000, 15}).width);
  }
  sideLabel->setText("");
  ui::makeConstraints(*sideLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(13);
    m.centerY().equalTo(content);
    m.height().equalTo(15);
    m.width().equalTo(std::ceil(sideWidth));
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(sideLabel, A::Right)).offset(5);
    m.centerY().equalTo(sideLabel);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{16, 16});
    m.right().equalTo(content).offset(-13);
    m.centerY().equalTo(content);
  });
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(closeButton, A::Left)).offset(-6);
    m.centerY().equalTo(closeButton);
  });
}

void OVMarketsSymbolListPositionViewCell::setModel(std::shared_ptr<OVTradePositionModel> position) {
  model = std::move(position);
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel->setText(model->symbol + " " + ov_lotsWithUnitText(model->volume));
  const ui::Color side = OVMarketsUtil::colorWithDirection(model->direction);
  sideLabel->setText(OVMarketsUtil::sideStringWithDirection(model->direction));
  sideLabel->setTextColor(OVApplicationThemeManager::textToneOn(side, side.withAlpha(0.1)));
  sideLabel->setBorderColor(side);
  sideLabel->setBackgroundColor(side.withAlpha(0.1));
  profitLabel->setText(OVMarketsUtil::currencyString(model->profit.text()));
  profitLabel->setTextColor(OVApplicationThemeManager::textToneOn(
      std::strtod(model->profit.text().c_str(), nullptr) < 0 ? theme.decreasePriceColor : theme.increasePriceColor,
      lineBackground()));
}

void OVMarketsSymbolListPositionViewCell::p_close(const std::shared_ptr<OVTradePositionModel>& position) {
  ov_closePositionFromRow(position, OVCommon::currentViewController(), [] {
    auto page = visibleMarketsPage();
    if (auto* list = dynamic_cast<OVMarketsQuoteListController*>(page.get()))
      if (auto t = list->tableView()) t->reloadData();
  });
}

// Panel ---

std::shared_ptr<OVMarketsSymbolListPositionView> OVMarketsSymbolListPositionView::init() {
  auto view = std::make_shared<OVMarketsSymbolListPositionView>();
  view->p_build();
  return view;
}

void OVMarketsSymbolListPositionView::p_build() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  setCorner(*this, 4);
  auto self = std::static_pointer_cast<ui::View>(shared_from_this());

  headerContainer = std::make_shared<ui::View>();
  headerContainer->setBackgroundColor(ui::Color::hexOr("F0F6FD", ui::Color::whiteColor()));
  addSubview(headerContainer);
  // The strip's blue as a text tone that reads on the strip's own pale blue.
  positionLabel = labelWithText("", ui::Font::systemFont(12, ui::FontWeight::Medium),
                                OVApplicationThemeManager::textToneOn(ui::Color::hexOr("0273E5", theme.mainColor),
                                                                      headerContainer->backgroundColor()),
                                ui::TextAlignment::Left);
  unFoldButton = std::make_shared<ui::Button>();
  unFoldButton->setImage(ui::Image::named("icon_quotation_triangle_down"), ui::ControlStateNormal);
  unFoldButton->setImage(ui::Image::named("icon_quotation_triangle_up"), ui::ControlStateSelected);
  ov_namePositionsFold(*headerContainer, *unFoldButton);
  profitLabel = labelWithText("", OVCommon::numberFontWithFontName("Roboto-Bold", 12), theme.increasePriceColor,
                              ui::TextAlignment::Right);
  for (const ui::ViewPtr& v : {ui::ViewPtr(positionLabel), ui::ViewPtr(unFoldButton), ui::ViewPtr(profitLabel)})
    headerContainer->addSubview(v);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*unFoldButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto me = weak.lock()) me->p_toggle();
  });
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->p_toggle();
  });
  headerContainer->addGestureRecognizer(tap);

  table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  table->setBackgroundColor(lineBackground());
  table->setRowHeight(OVMarketsSymbolListPositionViewCell::rowHeight());
  table->setScrollEnabled(false);
  table->setContentInset({5, 0, 0, 0});
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  ov_registeAllWith(*table, {OVMarketsSymbolListPositionViewCell::cellID()});
  addSubview(table);

  ui::makeConstraints(*headerContainer, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(self);
    m.height().equalTo(25);
  });
  ui::makeConstraints(*positionLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(headerContainer).offset(12);
    m.centerY().equalTo(headerContainer);
  });
  ui::makeConstraints(*unFoldButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{15, 15});
    m.right().equalTo(headerContainer).offset(-8);
    m.centerY().equalTo(headerContainer);
  });
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(unFoldButton, A::Left)).offset(-5);
    m.centerY().equalTo(headerContainer);
  });
  ui::makeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(headerContainer, A::Bottom));
    m.left().right().bottom().equalTo(self);
  });
}

void OVMarketsSymbolListPositionView::setModel(std::shared_ptr<OVMarketsSymbolModel> m) {
  if (!m) return;
  model = std::move(m);
  unFoldButton->setSelected(model->u_unFold);
  ov_namePositionsFold(*headerContainer, *unFoldButton);
  positionArray.clear();
  for (const auto& p : OVTradeAccountManager::shardManager().positionArray())
    if (p && p->symbol == model->symbolCode) positionArray.push_back(p);
  auto self = std::static_pointer_cast<OVMarketsSymbolListPositionView>(shared_from_this());
  table->setDataSource(self);
  table->setDelegate(self);
  table->reloadData();
  char count[32];
  std::snprintf(count, sizeof count, "(%ld)", long(positionArray.size()));
  positionLabel->setText(OVLocalizedString("Trade_Position") + count);
  std::string total = "0";
  for (const auto& p : positionArray) total = mx_decimalWithType(0, total, p->profit.text()).value_or(total);
  profitLabel->setText(OVMarketsUtil::currencyString(total));
  profitLabel->setTextColor(OVMarketsUtil::currencyColor(total, OVMarketsUtil::priceTextColors()));
}

void OVMarketsSymbolListPositionView::p_toggle() {
  unFoldButton->setSelected(!unFoldButton->isSelected());
  ov_namePositionsFold(*headerContainer, *unFoldButton);
  if (!model) return;
  model->u_unFold = !model->u_unFold;
  if (auto* watch = dynamic_cast<OVMarketsWatchListController*>(visibleMarketsPage().get())) watch->updateSymbol(model);
}

ui::TableViewCellPtr OVMarketsSymbolListPositionView::cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMarketsSymbolListPositionViewCell>(
      t.dequeueReusableCellWithIdentifier(OVMarketsSymbolListPositionViewCell::cellID(), path));
  cell->setModel(size_t(path.row) < positionArray.size() ? positionArray[size_t(path.row)] : nullptr);
  return cell;
}

void OVMarketsSymbolListPositionView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (size_t(path.row) >= positionArray.size()) return;
  auto detail = OVTradePositionDetailController::initWithPositionModel(positionArray[size_t(path.row)]);
  detail->setHidesBottomBarWhenPushed(true);
  if (auto* nav = OVCommon::currentNavigationViewController()) nav->pushViewController(detail, true);
}

// Rows ---

template <class Base, int kTopGap, int kBottomGap>
void OVMarketsPositionRow<Base, kTopGap, kBottomGap>::qrn_onInitViews() {
  Base::qrn_onInitViews();
  positionView = OVMarketsSymbolListPositionView::init();
  auto content = this->contentView();
  content->addSubview(positionView);
  ui::makeConstraints(*positionView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(this->container, A::Bottom)).offset(kTopGap);
    m.left().equalTo(content).offset(15);
    m.right().equalTo(content).offset(-15);
    m.bottom().equalTo(content).offset(-kBottomGap);
  });
}

template class OVMarketsPositionRow<OVMarketsSymbolListCell, 5, 10>;
template class OVMarketsPositionRow<OVMarketsSymbolListStyleChangeCell, 0, 12>;
template class OVMarketsPositionRow<OVMarketsSymbolListStyleLineCell, 0, 12>;
