#include "TRADE/VW/OVTradeStopsSheet.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradePositionSettingVolumeCell.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kStopFolded = "OVMarketsSLCell";
constexpr const char* kStopUnfolded = "OVMarketsStopLossExpandTableViewCell";

}  // namespace

void OVTradeStopsSheet::setupViews() {
  OVBasePopup::setupViews();
  auto self = std::static_pointer_cast<OVTradeStopsSheet>(shared_from_this());
  p_makeSheetParts("", false);
  confirmButton = p_makeConfirmButton();

  tableView->setEstimatedRowHeight(60);
  tableView->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView->setTableFooterView(std::make_shared<ui::View>());
  tableView->setDataSource(self);
  tableView->setDelegate(self);

  addSubview(titleLable);
  addSubview(closeButton);
  addSubview(confirmButton);
  addSubview(tableView);

  bottom_ = QDLDeviceInfo::safeAreaBottomAdapter(10);
  p_pinSheetHead();
  ui::makeConstraints(*tableView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.top().equalTo(ui::anchor(titleLable, ui::LayoutAttribute::Bottom));
    make.height().equalTo(listHeight_);
  });
  p_pinConfirmButton(*confirmButton, 36, bottom_);
  ui::Rect f = frame();
  f.size.height = 45 + listHeight_ + 10 + 36 + bottom_;
  setFrame(f);
}

void OVTradeStopsSheet::layoutSubviews() {
  OVBasePopup::layoutSubviews();
  p_fitHeight();
}

void OVTradeStopsSheet::p_fitHeight() {
  if (fitting_) return;
  fitting_ = true;
  tableView->layoutIfNeeded();
  const double content = tableView->contentSize().height;
  if (content > listHeight_) {
    listHeight_ = content;
    ui::updateConstraints(*tableView, [&](ui::ConstraintMaker& make) { make.height().equalTo(listHeight_); });
    ui::Rect f = frame();
    const double height = 45 + listHeight_ + 10 + 36 + bottom_;
    // A sheet grows upwards: its bottom stays on the screen's bottom edge.
    f.origin.y -= height - f.size.height;
    f.size.height = height;
    setFrame(f);
    layoutIfNeeded();
    // The corner mask was cut for the old height; a taller sheet would be clipped by it.
    p_roundTopCorners();
  }
  fitting_ = false;
}

void OVTradeStopsSheet::p_loadLevels(const std::string& direction, const std::string& symbol,
                                     const std::string& storedSl, const std::string& storedTp, int64_t stopLossType,
                                     int64_t takeProfitType) {
  auto aboveZero = [](const std::string& level) {
    return OVMarketsUtil::compare(level.empty() ? "0" : level, "0") > 0;
  };
  titleLable->setText(OVMarketsUtil::sideStringWithDirection(direction) + " " + symbol);
  updateSLTPRowItem(takeProfitType, aboveZero(storedTp));
  updateSLTPRowItem(stopLossType, aboveZero(storedSl));
  sl = storedSl.empty() ? std::nullopt : std::optional<std::string>(storedSl);
  tp = storedTp.empty() ? std::nullopt : std::optional<std::string>(storedTp);
  tableView->reloadData();
  setNeedsLayout();
}

void OVTradeStopsSheet::p_roundTopCorners() {
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
}

void OVTradeStopsSheet::updateSLTPRowItem(int64_t type, bool expand) {
  for (const auto& item : dataSourceArray()) {
    if (item->type != type) continue;
    item->cellClassName = expand ? kStopUnfolded : kStopFolded;
    item->setReuseIdentifer(item->cellClassName + "-" + std::to_string(type));
  }
}

bool OVTradeStopsSheet::p_expanded(int64_t type) {
  for (const auto& item : dataSourceArray())
    if (item->type == type) return item->cellClassName == kStopUnfolded;
  return false;
}

void OVTradeStopsSheet::p_bindStopRow(const std::shared_ptr<OVMarketsSLCell>& row, bool takeProfit) {
  auto weak = foundation::weakSelf(this);
  row->nameLabel->setText(OVLocalizedString(takeProfit ? "Deal_TakeProfit" : "Deal_StopLoss"));
  (takeProfit ? tpCell : slCell) = row;
  row->mySwitch->setOn(bool(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(row)));
  row->setOnSwitchChangeBlock([weak, takeProfit](bool on) {
    if (auto s = weak.lock()) s->p_onSwitchChanged(takeProfit, on);
  });
  row->setOnValueChangeBlock([weak, takeProfit](const std::string& text) {
    auto s = weak.lock();
    if (!s) return;
    (takeProfit ? s->tp : s->sl) = text;
    s->p_updateStopCell(takeProfit);
  });
  p_updateStopCell(takeProfit);
}

bool OVTradeStopsSheet::p_checkStops(int64_t takeProfitType, int64_t stopLossType) {
  struct Level {
    int64_t type;
    std::shared_ptr<OVMarketsSLCell> row;
    std::optional<std::string>* value;
    const char* refusal;
  };
  for (const Level& l : {Level{takeProfitType, tpCell, &tp, "Deal_InvalidTakeProfit"},
                         Level{stopLossType, slCell, &sl, "Deal_InvalidStopLoss"}}) {
    if (!p_expanded(l.type)) {
      *l.value = std::nullopt;
      continue;
    }
    if (!l.row || !l.row->limitView || !l.row->limitView->isLegalValue()) {
      if (l.row) ui::shake(*l.row);
      ov_showHUDMessage(shared_from_this(), OVLocalizedString(l.refusal));
      return false;
    }
  }
  return true;
}


std::pair<std::shared_ptr<OVRowItem>, ui::TableViewCellPtr> OVTradeStopsSheet::p_reuseRow(ui::TableView& table,
                                                                                           const ui::IndexPath& path) {
  auto& items = dataSourceArray();
  auto item = items[size_t(std::clamp<int64_t>(path.row, 0, int64_t(items.size()) - 1))];
  auto cell = item->reuseCellInTableView(table);
  return {std::move(item), std::move(cell)};
}

bool OVTradeStopsSheet::p_bindSharedRow(const OVRowItem& item, const ui::TableViewCellPtr& cell,
                                        int64_t takeProfitType, const std::optional<std::string>& lots) {
  if (auto row = std::dynamic_pointer_cast<OVTradePositionSettingVolumeCell>(cell)) {
    row->lotsLabel->setText(lots ? ov_lotsText(*lots) : "");
    return true;
  }
  if (auto row = std::dynamic_pointer_cast<OVMarketsSLCell>(cell)) {
    p_bindStopRow(row, item.type == takeProfitType);
    return true;
  }
  return false;
}

void OVTradeStopsSheet::p_switchLevel(bool takeProfit, bool on, const std::string& stored, const std::string& from,
                                      const StopBasis& basis, int64_t type) {
  std::optional<std::string> level;
  if (on && !stored.empty()) {
    level = stored;
  } else if (on) {
    const auto ticks = int64_t(std::trunc(double(basis.limitLevel) * 1.5));
    level = OVMarketsUtil::sltpWithCurrenPrice(from, OVMarketsUtil::sideWithDirection(basis.direction), ticks,
                                               basis.tickSize, takeProfit, basis.priceScale);
  }
  (takeProfit ? tp : sl) = level;
  updateSLTPRowItem(type, on);
  tableView->reloadData();
  setNeedsLayout();
}

OVMarketsSLUpdate OVTradeStopsSheet::p_stopUpdate(bool takeProfit, const StopBasis& basis) const {
  OVMarketsSLUpdate u;
  u.isTakProfit = takeProfit;
  u.settingValue = (takeProfit ? tp : sl).value_or("");
  u.limitLevel = basis.limitLevelPrice;
  u.step = basis.tickSize;
  u.priceScale = basis.priceScale;
  u.lots = basis.lots;
  u.contractSize = basis.contractSize;
  return u;
}
