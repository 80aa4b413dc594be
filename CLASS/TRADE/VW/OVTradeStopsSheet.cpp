#include "TRADE/VW/OVTradeStopsSheet.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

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
    mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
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

